#pragma once

#include "engine/rules/Item.h"

#include <map>
#include <optional>
#include <vector>

namespace qm {

class Record;

/// The items held, newest on top and without gaps, above a fixed number of empty slots. Slots count from 1.
class Inventory {
public:
    static constexpr int kSpareSlots = 10;

    /// Which way the slot lists of a saved game run. Either reads back the same.
    enum class Order { TopFirst, BottomFirst };

    explicit Inventory(std::vector<Item> stackable = {}) : stackable_(std::move(stackable)) {}

    /// What a saved game holds. Entries that name no slot, or no item below `LastFNo`, are dropped and the rest closed
    /// up; a slot count or a stack's count that cannot be right is put right.
    static Inventory read(const Record& record, std::vector<Item> stackable, Item LastFNo);
    void write(Record& record, Order order) const;
    /// Whether the record's lists say just this, in either order.
    bool listedIn(const Record& record) const;
    /// The slot count and the stacks' counts alone.
    void writeCounts(Record& record) const;

    const std::vector<Item>& items() const { return items_; }
    int slotCount() const { return static_cast<int>(items_.size()) + spareSlots_; }
    /// How many of a stackable item are held; 0 for any other.
    int stacked(Item item) const;
    std::optional<int> slotOf(Item item) const;

    void add(Item item);
    /// Takes one from a stack, or else the item. True when that emptied its slot.
    bool useOne(Item item);
    /// Takes the item, stack and all. False when it was not held.
    bool remove(Item item);

private:
    std::vector<Item> stackable_;
    std::vector<Item> items_;
    std::map<Item, int> stacks_; ///< Only those ever held, so that a game saves no count before it has one.
    int spareSlots_ = kSpareSlots;
};

} // namespace qm
