#pragma once

#include <optional>
#include <vector>

namespace qm {

/// How precious a box is.
struct Tier {
    int number; ///< 1 to 4, and its frame in the art.
    int unlockSeconds;
    int coins;
    int gems;
};

/// A box's kind is its number in the order of winning, from 1.
const Tier& tierOf(int kind);

/// The boxes that wait to be opened, in the order won, on places counted from 1 with no gaps.
struct Shelf {
    static constexpr int kPlaces = 24;
    /// Only on the first so many places can a box be unlocked, and one at a time.
    static constexpr int kUnlockingPlaces = 4;

    enum class Lock { Locked, Unlocking, Ready };

    struct Box {
        int kind = 1;
        Lock lock = Lock::Locked;

        friend bool operator==(const Box&, const Box&) = default;
    };

    std::vector<Box> boxes;

    int size() const { return static_cast<int>(boxes.size()); }
    /// Nothing for an empty place, or a number that is no place.
    std::optional<Box> at(int place) const;
    /// The place of the box that is being unlocked, or 0.
    int unlockingPlace() const;

    /// A full shelf takes no more.
    void add(int kind);
    /// False, changing nothing, unless that box is locked on an unlocking place and no other is being unlocked.
    bool startUnlocking(int place);
    void finishUnlocking();
    /// Takes a ready box off and gives its tier; the boxes after it move up as they are. Nothing for any other.
    std::optional<Tier> open(int place);
};

} // namespace qm
