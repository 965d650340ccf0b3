#pragma once

#include <array>
#include <optional>

namespace qm {

/// Four pieces on a track of slots 1 to 7, and slot 8 on a turntable. A piece boards from slot 2, and one quarter turn
/// later it can get off at slot 6, turned by that quarter.
class ShuntingYard {
public:
    static constexpr int kTurntableSlot = 8;
    static constexpr int kSlots = kTurntableSlot;

    struct Piece {
        int number = 0;       ///< 1 to 4.
        int quarterSteps = 0; ///< 0 to 3, anticlockwise.

        friend bool operator==(const Piece&, const Piece&) = default;
    };

    /// Throws `std::out_of_range` for a slot that there is not, as `moved` does.
    const std::optional<Piece>& pieceAt(int slot) const { return slots_.at(slot - 1); }
    /// Quarter turns anticlockwise from its start, 0 to 3.
    int turntablePosition() const { return position_; }

    /// Nothing unless `from` holds a piece, `to` is empty and a way leads there just now.
    [[nodiscard]] std::optional<ShuntingYard> moved(int from, int to) const;
    [[nodiscard]] ShuntingYard turned() const;
    /// Pieces 4, 3, 2 and 1 lie on the last four slots of the track, each half turned.
    bool solved() const;

private:
    bool leads(int from, int to) const;

    std::array<std::optional<Piece>, kSlots> slots_{{{}, {}, {}, Piece{1}, Piece{3}, Piece{2}, Piece{4}, {}}};
    int position_ = 0;
};

} // namespace qm
