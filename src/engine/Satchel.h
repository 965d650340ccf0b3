#pragma once

#include "engine/LevelData.h"
#include "engine/views/InventoryBar.h"

namespace qm {

/// The player's items in motion: flying in, being selected, being used. Keeps the inventory and its bar in step.
class Satchel {
public:
    /// A flight ends with `scope`, leaving its item where it lay.
    Satchel(const LevelContext& context, LevelData& data, Item LastFNo, Scope& scope);

    InventoryBar& bar() { return bar_; }
    /// An empty slot can be selected too, as `LastFNo`, which no target wants.
    Item selected() const { return CFrameL_; }
    void select(Item item);
    void useSelected();
    void remove(Item item);

    /// From the tap until `done`.
    bool pickingUp() const { return pickingUp_; }
    /// Calls `landed` as the item enters the inventory, and `done` when it has come to rest.
    void pickUp(Item item, Action landed, Action done);

private:
    /// The flight is over: the item takes its slot.
    void OncompleteFunction(Item item);
    /// Brings the bar and the item box up to date.
    void SupFun() { bar_.show(CFrameL_, makingRoom_); }

    LevelContext context_;
    LevelData& data_;
    Scope& scope_;
    InventoryBar bar_;
    Item CFrameL_ = kNoItem;
    bool pickingUp_ = false;
    bool makingRoom_ = false;
};

} // namespace qm
