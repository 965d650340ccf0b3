#pragma once

#include "engine/LevelTable.h"
#include "engine/rules/Inventory.h"

namespace qm {

class Record;

/// The progress of a level. Every change is made in the save record in the same step; writing that record to disk is
/// the shell's business.
class LevelData {
public:
    /// Goes on from `record` if that holds a game in progress, repairing what is damaged in it.
    LevelData(const LevelTable& table, std::shared_ptr<Record> record);

    const std::shared_ptr<Record>& record() const { return record_; }
    bool inProgress() const;

    /// Forgets the game but for the table's kept flags, and takes a new, empty record.
    void resets();
    /// Brings the record's inventory keys up to date as play begins.
    void hideinventary();

    bool holds(const When& condition) const { return condition.holds(flags_); }
    const Flags& flags() const { return flags_; }
    /// False when it was set already.
    bool set(const Flag& flag);

    /// The scene to continue in.
    const std::string& currentlabel() const { return currentlabel_; }
    void enter(const SceneEntry& scene);

    /// Seconds played.
    int timeCount() const { return timeCount_; }
    void countSecond();

    /// True at a hint's first showing in this game.
    bool noteHint(int number);
    /// The record lists the hints shown, even none, from the first scene that offers one.
    void listHints();

    const Inventory& inventory() const { return inventory_; }
    void addItem(Item item);
    /// As `Inventory::useOne` and `Inventory::remove`.
    bool useItem(Item item);
    bool removeItem(Item item);
    /// Lists the items in the record afresh, bottom slot first.
    void SetFrame();

private:
    void sharedfun();
    void markInProgress();
    void clearSlotKeys(int lastSlot);

    const LevelTable& table_;
    std::shared_ptr<Record> record_;
    Flags flags_;
    std::string currentlabel_;
    int timeCount_ = 0;
    std::vector<int> arrShownHint_;
    Inventory inventory_;
};

} // namespace qm
