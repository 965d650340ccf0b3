#pragma once

#include <array>

namespace qm {

/// Sixteen pictures on a four-by-four board, and ten groups of four places in which they go round.
/// Places count from 1, row by row; so do pictures and groups.
class Mosaic {
public:
    static constexpr int kPlaces = 16;
    static constexpr int kGroups = 10;
    /// Places, in the order in which a turn hands the pictures on. The last hands its picture to the first.
    using Group = std::array<int, 4>;

    /// Throws `std::out_of_range` for a group that there is not, as `turned` does.
    static const Group& group(int number);

    int pictureAt(int place) const { return pictures_.at(place - 1); }
    [[nodiscard]] Mosaic turned(int groupNumber) const;
    bool solved() const;

    friend bool operator==(const Mosaic&, const Mosaic&) = default;

private:
    std::array<int, kPlaces> pictures_{14, 15, 16, 13, 10, 11, 12, 8, 2, 3, 6, 9, 4, 7, 5, 1};
};

} // namespace qm
