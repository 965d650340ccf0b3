/*
 * Holds the rules of the shelf, purely in memory. A box goes from Locked through Unlocking to
 * Ready and is then taken off by open(). Its place is its index in the vector plus 1, so removing
 * one renumbers those after it.
 */
#include "rewards/treasure/Shelf.h"

#include <algorithm>
#include <array>

namespace qm {
namespace {

constexpr std::array<Tier, 4> kTiers{{
    {.number = 1, .unlockSeconds = 60, .coins = 10, .gems = 5},
    {.number = 2, .unlockSeconds = 900, .coins = 15, .gems = 10},
    {.number = 3, .unlockSeconds = 1800, .coins = 20, .gems = 15},
    {.number = 4, .unlockSeconds = 3600, .coins = 50, .gems = 20},
}};

} // namespace

// Kinds 1 and 2 give tier 1, and 7 and 8 give tier 4. Kind 9 is tier 1 again: (9 - 1) / 2 = 4, and
// 4 % 4 = 0.
const Tier& tierOf(int kind) {
    // Two of each tier, and then round again.
    return kTiers[static_cast<std::size_t>(kind - 1) / 2 % kTiers.size()];
}

std::optional<Shelf::Box> Shelf::at(int place) const {
    return place >= 1 && place <= size() ? std::optional(boxes[place - 1]) : std::nullopt;
}

int Shelf::unlockingPlace() const {
    const auto box = std::ranges::find(boxes, Lock::Unlocking, &Box::lock);
    return box == boxes.end() ? 0 : static_cast<int>(box - boxes.begin()) + 1;
}

void Shelf::add(int kind) {
    if (size() < kPlaces) {
        boxes.push_back({.kind = kind});
    }
}

bool Shelf::startUnlocking(int place) {
    const std::optional<Box> box = at(place);
    if (!box || box->lock != Lock::Locked || place > kUnlockingPlaces || unlockingPlace() != 0) {
        return false;
    }
    boxes[place - 1].lock = Lock::Unlocking;
    return true;
}

// Does nothing if no box is being unlocked.
void Shelf::finishUnlocking() {
    if (const int place = unlockingPlace()) {
        boxes[place - 1].lock = Lock::Ready;
    }
}

std::optional<Tier> Shelf::open(int place) {
    const std::optional<Box> box = at(place);
    if (!box || box->lock != Lock::Ready) {
        return std::nullopt;
    }
    // The kind is still at hand afterwards, because at() returned a copy. A locked box on place 5
    // moves to place 4 and can now be unlocked.
    boxes.erase(boxes.begin() + place - 1);
    return tierOf(box->kind);
}

} // namespace qm
