/*
 * Turns wheels and pinions by a fixed step per button and remembers which target pairs were
 * checked; marks are never cleared, so starting over takes a new object.
 */
#include "levels/level2/rules/WheelPair.h"

#include <algorithm>
#include <functional>

namespace qm {
namespace {

/// Anchor and sun, moon and heart, star and boat: what the clue paper shows.
constexpr std::array<std::pair<int, int>, WheelPair::kPairs> kTargets{{{1, 1}, {4, 4}, {2, 2}}};

constexpr std::array<WheelPair::Train, WheelPair::kButtons> kSteps{{
    {.left = -1, .leftPinion = -1, .right = 1},
    {.left = 1, .leftPinion = 1, .right = -1},
    {.right = -1, .rightPinion = -1},
    {.right = 1, .rightPinion = 1},
}};

int turned(int position, int step) {
    // Adding `kPositions` keeps the remainder from going negative: position 1 with step -1 gives 5
    // % 6 + 1 = 6.
    return (position - 1 + step + WheelPair::kPositions) % WheelPair::kPositions + 1;
}

} // namespace

WheelPair::Train WheelPair::stepsOf(int button) {
    return kSteps.at(button - 1);
}

void WheelPair::turn(int button) {
    const Train steps = stepsOf(button);
    for (const auto part : {&Train::left, &Train::leftPinion, &Train::right, &Train::rightPinion}) {
        positions_.*part = turned(positions_.*part, steps.*part);
    }
}

bool WheelPair::check() {
    // The pinions don't count. The place in the table decides the mark, so {4, 4} marks pair 2;
    // checking a marked pair again still returns true.
    const auto target = std::ranges::find(kTargets, std::pair(positions_.left, positions_.right));
    if (target == kTargets.end()) {
        return false;
    }
    marked_[target - kTargets.begin()] = true;
    return true;
}

bool WheelPair::solved() const {
    return std::ranges::all_of(marked_, std::identity());
}

} // namespace qm
