/*
 * Keeps the rules of the track as values: `moved` and `turned` return changed copies and leave the
 * original alone. `leads` decides which ways are open, depending on where the turntable stands.
 */
#include "levels/level3/rules/ShuntingYard.h"

#include <cstdlib>

namespace qm {
namespace {

constexpr int kBoardingSlot = 2;
constexpr int kLandingSlot = 6;

int quarterOn(int quarters) {
    return (quarters + 1) % 4;
}

} // namespace

bool ShuntingYard::leads(int from, int to) const {
    // The turntable cases come first, because slots 7 and 8 differ by one and would otherwise pass
    // as neighbours.
    if (to == kTurntableSlot) {
        return from == kBoardingSlot && position_ == 0;
    }
    if (from == kTurntableSlot) {
        return (to == kBoardingSlot && position_ == 0) || (to == kLandingSlot && position_ == 1);
    }
    return std::abs(from - to) == 1;
}

std::optional<ShuntingYard> ShuntingYard::moved(int from, int to) const {
    std::optional<Piece> piece = pieceAt(from);
    if (!piece || pieceAt(to) || !leads(from, to)) {
        return std::nullopt;
    }
    if (from == kTurntableSlot && to == kLandingSlot) {
        // A piece takes on the turn only as it lands: boarding at position 0 and leaving at 6
        // after one turn raises 0 to 1, so a half turn takes two such trips.
        piece->quarterSteps = quarterOn(piece->quarterSteps);
    }
    ShuntingYard after = *this;
    after.slots_[to - 1] = piece;
    after.slots_[from - 1].reset();
    return after;
}

ShuntingYard ShuntingYard::turned() const {
    ShuntingYard after = *this;
    after.position_ = quarterOn(position_);
    return after;
}

bool ShuntingYard::solved() const {
    return pieceAt(4) == Piece{4, 2} && pieceAt(5) == Piece{3, 2} && pieceAt(6) == Piece{2, 2} &&
           pieceAt(7) == Piece{1, 2};
}

} // namespace qm
