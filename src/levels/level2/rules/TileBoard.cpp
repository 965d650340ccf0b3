/*
 * Keeps the board as sixteen numbers in reading order and moves the selected tile one cell per
 * call. A whole slide is the caller repeating `step` until it returns false, then asking `solved`.
 */
#include "levels/level2/rules/TileBoard.h"

#include <optional>
#include <utility>

namespace qm {
namespace {

using Direction = TileBoard::Direction;
using Layout = std::array<int, TileBoard::kCells>;

constexpr int o = TileBoard::kEmpty;

// clang-format off
/// The start.
constexpr Layout farray{o, o, o, 4,
                        5, 6, 7, 8,
                        9, o, o, o,
                        o, 3, 2, 1};
/// The goal.
constexpr Layout puz62_final{o, o, o, o,
                             1, 2, 3, o,
                             4, 5, 6, o,
                             7, 8, 9, o};
// clang-format on

std::optional<int> neighbour(int cell, Direction direction) {
    // Column and row count from 0, so leaving the board is caught instead of wrapping into the
    // next row: from cell 4, Right gives column 4 and no neighbour, Down gives row 1, column 3,
    // which is cell 8.
    constexpr int side = TileBoard::kSide;
    const int column = (cell - 1) % side + (direction == Direction::Right) - (direction == Direction::Left);
    const int row = (cell - 1) / side + (direction == Direction::Down) - (direction == Direction::Up);
    if (column < 0 || column >= side || row < 0 || row >= side) {
        return std::nullopt;
    }
    return row * side + column + 1;
}

} // namespace

void TileBoard::z1fun() {
    tiles_ = farray;
}

bool TileBoard::select(int cell) {
    if (tileAt(cell) == kEmpty) {
        return false;
    }
    p1mc_ = cell;
    return true;
}

bool TileBoard::step(Direction direction) {
    // After a reset the selected cell may be empty; without this test the selection would wander
    // over empty cells.
    if (p1mc_ == 0 || tileAt(p1mc_) == kEmpty) {
        return false;
    }
    const std::optional<int> next = neighbour(p1mc_, direction);
    if (!next || tileAt(*next) != kEmpty) {
        return false;
    }
    std::swap(tiles_[p1mc_ - 1], tiles_[*next - 1]);
    p1mc_ = *next;
    return true;
}

bool TileBoard::solved() const {
    return tiles_ == puz62_final;
}

} // namespace qm
