#pragma once

#include "engine/rules/Inventory.h"
#include "engine/views/ItemTile.h"
#include "runtime/Scroller.h"

namespace qm {

/// Shows an inventory: the list of slots `i1`, `i2` ..., scrolled by dragging or by its arrows, and the item box.
class InventoryBar {
public:
    /// `inventory` is read at every `show`. `scope` owns the listeners.
    InventoryBar(const LevelContext& context, const Inventory& inventory, Item LastFNo, Scope& scope);

    /// With `makingRoom` the items stand one slot down, under an empty one. A list that has changed its length goes
    /// back to its top.
    void show(Item selected, bool makingRoom);
    void pulse(int slot) const { slots_.at(static_cast<std::size_t>(slot) - 1).pulse(); }
    /// The middle of a slot on the stage.
    Point placeOf(int slot) const;
    void releaseArrows() { arrowHeld_.cancel(); }
    /// Gives the picture that an item shows at the next `show`: its own unless the level says otherwise.
    void setLooks(std::function<Item(Item)> pictureOf) { pictureOf_ = std::move(pictureOf); }

    /// What the slot shows, `LastFNo` for an empty one, and whether the tap only ended a drag of the list.
    Signal<Item, bool> slotTapped;
    /// The pointer has left a slot.
    Signal<> mouseOut;

private:
    /// One slot more, or one fewer, at the end of the list.
    void addPage();
    void removePage();
    /// Puts the list back at its top.
    void setScroller();
    /// Moves the list on every frame, until the arrows are released.
    void opMoveArrow(double unitsPerFrame);

    LevelContext context_;
    const Inventory& inventory_;
    Item LastFNo_;
    Scope& scope_;
    Clip& mcContainer_;
    ItemTile Invbox_;
    std::vector<ItemTile> slots_;
    std::optional<Scroller> scroller_;
    Task arrowHeld_;
    std::function<Item(Item)> pictureOf_ = [](Item item) { return item; };
};

} // namespace qm
