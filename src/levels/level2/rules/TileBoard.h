#pragma once

#include <array>

namespace qm {

/// The sea gate's board: nine tiles on four rows of four cells, numbered from 1 in reading order. A tile that is
/// pushed goes on until the edge or another tile stops it.
class TileBoard {
public:
    static constexpr int kSide = 4;
    static constexpr int kCells = kSide * kSide;
    static constexpr int kEmpty = 10; ///< In place of a tile's number.

    /// Numbered as their buttons are.
    enum class Direction { Left = 1, Down, Right, Up };

    TileBoard() { z1fun(); }

    /// Lays out the start again. The selected cell stays selected, whatever it holds now.
    void z1fun();
    /// False, and the selection stays, for an empty cell.
    bool select(int cell);
    /// Moves the selected tile by one cell, and the selection with it. False when there is no tile or no room.
    bool step(Direction direction);

    int tileAt(int cell) const { return tiles_.at(cell - 1); }
    /// 0 before the first selection.
    int selected() const { return p1mc_; }
    bool solved() const;

private:
    std::array<int, kCells> tiles_{};
    int p1mc_ = 0; ///< The selected cell.
};

} // namespace qm
