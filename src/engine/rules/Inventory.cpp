/*
 * Keeps the held items as a gapless list, topmost first, with separate counts for stackable ones,
 * and converts both to and from a saved record. A slot number is an item's position in items_ plus
 * one, worked out on demand and not stored. read repairs what it can of a damaged record, while
 * write numbers the slots afresh from 1. A stackable item that is held has a count of at least 1,
 * which add relies on to decide whether a new slot is needed.
 */
#include "engine/rules/Inventory.h"

#include "runtime/amf/Record.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace qm {
namespace {

constexpr std::string_view kSlotsKey = "invShownHint";
constexpr std::string_view kItemsKey = "invFrameHint";
constexpr std::string_view kSlotCountKey = "Gobj10";

/// Far more than any level hands out: a larger count is damage, and would be paid for with a clip per slot.
constexpr int kMostSlots = 100;

std::string stackKey(std::size_t index) {
    // Keys go by position in stackable_, the first being Gobj1, so reordering that list would hand
    // saved counts to other items. It must stay below ten entries, as a tenth would take the slot
    // count's key.
    return numberedKey("Gobj", static_cast<int>(index) + 1);
}

/// The whole number from 1 to `most` that a value holds.
std::optional<int> counted(const Value& value, int most) {
    const double number = value.asNumber().value_or(0);
    // The range is tested before the cast, which would be undefined for a huge number; 2.5 and NaN
    // give nothing.
    if (number >= 1 && number <= most && number == static_cast<int>(number)) {
        return static_cast<int>(number);
    }
    return std::nullopt;
}

} // namespace

Inventory Inventory::read(const Record& record, std::vector<Item> stackable, Item LastFNo) {
    Inventory inventory(std::move(stackable));
    const int savedSlots = counted(record.get(kSlotCountKey), kMostSlots).value_or(0);

    const List* const slots = record.get(kSlotsKey).asList();
    const List* const items = record.get(kItemsKey).asList();
    const std::size_t entries = slots && items ? std::min(slots->size(), items->size()) : 0;
    const int lastSlot =
        std::max(savedSlots, static_cast<int>(std::min<std::size_t>(entries + kSpareSlots, kMostSlots)));
    // By slot, and in the lists' order within a slot that is named twice. An item named twice is held once, in the
    // topmost of its slots.
    std::multimap<int, Item> bySlot;
    for (std::size_t index = 0; index < entries; ++index) {
        const std::optional<int> slot = counted((*slots)[index], lastSlot);
        const std::optional<Item> item = counted((*items)[index], LastFNo - 1);
        if (slot && item) {
            bySlot.emplace(*slot, *item);
        }
    }
    // Slots 4, 2 and 5 holding items 7, 9 and 9 come out as 9, 7.
    for (const auto& [slot, item] : bySlot) {
        if (!inventory.slotOf(item)) {
            inventory.items_.push_back(item);
        }
    }
    // With 3 items, 15 saved slots leave 12 spare, while 12 saved slots are raised to 13.
    inventory.spareSlots_ = std::max(savedSlots - static_cast<int>(inventory.items_.size()), kSpareSlots);

    for (std::size_t index = 0; index < inventory.stackable_.size(); ++index) {
        const Item item = inventory.stackable_[index];
        if (inventory.slotOf(item)) {
            inventory.stacks_[item] = counted(record.get(stackKey(index)), kMostSlots).value_or(1);
        } else if (record.has(stackKey(index))) {
            // A zero entry keeps the key of a stack that was used up, so writeCounts goes on
            // saving it.
            inventory.stacks_[item] = 0;
        }
    }
    return inventory;
}

void Inventory::write(Record& record, Order order) const {
    std::vector<int> slots(items_.size());
    std::iota(slots.begin(), slots.end(), 1);
    std::vector<Item> items = items_;
    if (order == Order::BottomFirst) {
        std::ranges::reverse(slots);
        std::ranges::reverse(items);
    }
    record.set(kSlotsKey, slots);
    record.set(kItemsKey, items);
    writeCounts(record);
}

bool Inventory::listedIn(const Record& record) const {
    return std::ranges::any_of(std::array{Order::TopFirst, Order::BottomFirst}, [&](Order order) {
        Record sound;
        write(sound, order);
        // Gaps, repeats or dropped entries in the record show up as a difference, since write
        // numbers without gaps.
        return record.get(kSlotsKey) == sound.get(kSlotsKey) && record.get(kItemsKey) == sound.get(kItemsKey);
    });
}

void Inventory::writeCounts(Record& record) const {
    record.set(kSlotCountKey, slotCount());
    for (std::size_t index = 0; index < stackable_.size(); ++index) {
        if (stacks_.contains(stackable_[index])) {
            record.set(stackKey(index), stacked(stackable_[index]));
        }
    }
}

int Inventory::stacked(Item item) const {
    // Looked up with find, since operator[] would add an entry that writeCounts then saves.
    const auto stack = stacks_.find(item);
    return stack == stacks_.end() ? 0 : stack->second;
}

std::optional<int> Inventory::slotOf(Item item) const {
    const auto found = std::ranges::find(items_, item);
    if (found == items_.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - items_.begin()) + 1;
}

void Inventory::add(Item item) {
    if (stacked(item) == 0) {
        items_.insert(items_.begin(), item);
    }
    if (std::ranges::count(stackable_, item) > 0) {
        ++stacks_[item];
    }
}

// A stack of 2 drops to 1 and keeps its slot; the next call empties it and returns true. An item
// not held gives false.
bool Inventory::useOne(Item item) {
    if (stacked(item) > 1) {
        --stacks_[item];
        return false;
    }
    return remove(item);
}

bool Inventory::remove(Item item) {
    const std::optional<int> slot = slotOf(item);
    if (!slot) {
        return false;
    }
    items_.erase(items_.begin() + (*slot - 1));
    if (stacks_.contains(item)) {
        stacks_[item] = 0;
    }
    return true;
}

} // namespace qm
