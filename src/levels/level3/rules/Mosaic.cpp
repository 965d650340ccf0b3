#include "levels/level3/rules/Mosaic.h"

namespace qm {
namespace {

constexpr std::array<Mosaic::Group, Mosaic::kGroups> kGroupPlaces{{
    // The corner blocks, clockwise.
    {1, 2, 6, 5},
    {3, 4, 8, 7},
    {9, 10, 14, 13},
    {11, 12, 16, 15},
    // The rows, to the right and to the left by turns.
    {1, 2, 3, 4},
    {8, 7, 6, 5},
    {9, 10, 11, 12},
    {16, 15, 14, 13},
    // The second column down, the third up.
    {2, 6, 10, 14},
    {15, 11, 7, 3},
}};

constexpr std::array<int, Mosaic::kPlaces> kGoal{1, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};

} // namespace

const Mosaic::Group& Mosaic::group(int number) {
    return kGroupPlaces.at(number - 1);
}

Mosaic Mosaic::turned(int groupNumber) const {
    const Group& places = group(groupNumber);
    Mosaic after = *this;
    int from = places.back();
    for (const int to : places) {
        after.pictures_[to - 1] = pictureAt(from);
        from = to;
    }
    return after;
}

bool Mosaic::solved() const {
    return pictures_ == kGoal;
}

} // namespace qm
