#pragma once

#include <array>

namespace qm {

/// The loft's ring: seven pieces, numbered from 1, each showing one of seven pictures. A button between two neighbours
/// exchanges their pictures. Piece k wants picture k.
class WheelRing {
public:
    static constexpr int kPieces = 7; ///< And as many buttons.

    /// The two pieces that a button works on.
    static std::array<int, 2> pairOf(int button);

    void exchange(int button);

    int pictureOf(int piece) const { return pictures_.at(piece - 1); }
    bool inPlace(int piece) const { return pictureOf(piece) == piece; }
    bool solved() const;

private:
    std::array<int, kPieces> pictures_{6, 7, 4, 5, 3, 2, 1};
};

} // namespace qm
