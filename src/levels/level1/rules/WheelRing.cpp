/*
 * Exchanges pictures and tests the ring. Swaps keep the pictures a permutation of 1 to 7, so
 * sorted order means that piece k shows picture k.
 */
#include "levels/level1/rules/WheelRing.h"

#include <algorithm>

namespace qm {

std::array<int, 2> WheelRing::pairOf(int button) {
    // Neighbours need not have consecutive numbers: the ring runs 1, 2, 4, 6, 7, 5, 3 and back to
    // 1.
    constexpr std::array<std::array<int, 2>, kPieces> kPairs{{{2, 1}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 7}}};
    return kPairs.at(button - 1);
}

void WheelRing::exchange(int button) {
    const auto [first, second] = pairOf(button);
    std::swap(pictures_.at(first - 1), pictures_.at(second - 1));
}

bool WheelRing::solved() const {
    return std::ranges::is_sorted(pictures_);
}

} // namespace qm
