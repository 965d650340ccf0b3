#include "engine/LevelData.h"

#include "engine/rules/Navigation.h"
#include "runtime/amf/Record.h"

#include <limits>

namespace qm {
namespace {

constexpr std::string_view kSavedKey = "saved";
constexpr std::string_view kSceneKey = "labelname";
constexpr std::string_view kTimeKey = "timeCount";
constexpr std::string_view kHintsKey = "arrShownHint";
/// With a slot's number: part of the record's format, and never read back.
constexpr std::string_view kSlotKeyStem = "inven";
/// A removal empties the keys of the slot that went, and of one more.
constexpr int kSlotKeysPastEnd = 2;

constexpr int kMostSeconds = std::numeric_limits<int>::max();

} // namespace

LevelData::LevelData(const LevelTable& table, std::shared_ptr<Record> record)
    : table_(table), record_(std::move(record)), currentlabel_(kFirstRoom), inventory_(table.stackable) {
    if (inProgress()) {
        sharedfun();
    }
}

bool LevelData::inProgress() const {
    return record_->has(kSavedKey);
}

void LevelData::sharedfun() {
    const SceneEntry* const scene = table_.findScene(record_->get(kSceneKey).asText().value_or(""));
    if (scene && scene->resumable()) {
        currentlabel_ = scene->label;
    }
    timeCount_ = std::max(record_->get(kTimeKey).asInt().value_or(0), 0);
    arrShownHint_ = record_->get(kHintsKey).asInts();
    inventory_ = Inventory::read(*record_, table_.stackable, table_.LastFNo);
    // A key that is no flag of this level is taken along too, and never asked about.
    for (const auto& [key, value] : *record_) {
        if (value.asBool().value_or(false)) {
            flags_.insert({key});
        }
    }
}

void LevelData::resets() {
    record_ = std::make_shared<Record>();
    std::erase_if(flags_, [this](const Flag& flag) { return std::ranges::count(table_.keptFlags, flag) == 0; });
    currentlabel_ = kFirstRoom;
    timeCount_ = 0;
    arrShownHint_.clear();
    inventory_ = Inventory(table_.stackable);
}

void LevelData::hideinventary() {
    if (!inProgress()) {
        clearSlotKeys(inventory_.slotCount());
    }
    if (inventory_.listedIn(*record_)) {
        inventory_.writeCounts(*record_);
    } else {
        inventory_.write(*record_, Inventory::Order::TopFirst);
    }
}

bool LevelData::set(const Flag& flag) {
    record_->set(flag.key, true);
    return flags_.insert(flag).second;
}

void LevelData::enter(const SceneEntry& scene) {
    if (!scene.resumable()) {
        return;
    }
    currentlabel_ = scene.label;
    record_->set(kSceneKey, scene.label);
    // Merely standing in the first room is no game worth continuing.
    if (scene.label != kFirstRoom) {
        markInProgress();
    }
}

void LevelData::countSecond() {
    timeCount_ += timeCount_ < kMostSeconds ? 1 : 0;
    record_->set(kTimeKey, timeCount_);
    markInProgress();
}

bool LevelData::noteHint(int number) {
    const bool first = std::ranges::count(arrShownHint_, number) == 0;
    if (first || table_.listsRepeatedHints) {
        arrShownHint_.push_back(number);
        listHints();
    }
    return first;
}

void LevelData::listHints() {
    record_->set(kHintsKey, arrShownHint_);
}

void LevelData::addItem(Item item) {
    const bool stacks = inventory_.stacked(item) > 0;
    inventory_.add(item);
    if (stacks) {
        inventory_.writeCounts(*record_);
    } else {
        record_->set(numberedKey(kSlotKeyStem, 1), List{true, true, item, numberedKey("i", item)});
        SetFrame();
    }
    markInProgress();
}

bool LevelData::useItem(Item item) {
    const bool emptied = inventory_.useOne(item);
    if (emptied) {
        clearSlotKeys(inventory_.slotCount() + kSlotKeysPastEnd);
    }
    SetFrame();
    return emptied;
}

bool LevelData::removeItem(Item item) {
    if (!inventory_.remove(item)) {
        return false;
    }
    inventory_.write(*record_, Inventory::Order::TopFirst);
    clearSlotKeys(inventory_.slotCount() + kSlotKeysPastEnd);
    return true;
}

void LevelData::SetFrame() {
    inventory_.write(*record_, Inventory::Order::BottomFirst);
}

void LevelData::markInProgress() {
    record_->set(kSavedKey, kSavedKey);
}

void LevelData::clearSlotKeys(int lastSlot) {
    for (int slot = static_cast<int>(inventory_.items().size()) + 1; slot <= lastSlot; ++slot) {
        record_->set(numberedKey(kSlotKeyStem, slot), List{});
    }
}

} // namespace qm
