/*
 * Holds the rules of the token board: a button number is turned into a row or column, read from
 * the end that it pushes towards, and the tokens on it step forward in that order.
 */
#include "levels/level1/rules/TokenBoard.h"

#include <algorithm>
#include <array>

namespace qm {
namespace {

constexpr int kSide = 5;
constexpr int kHole = 0;
constexpr int kGrid[kSide][kSide] = {
    {1, 2, kHole, 3, 4},        //
    {5, 6, 7, 8, 9},            //
    {10, kHole, 11, 12, kHole}, //
    {13, 14, 15, 16, 17},       //
    {18, 19, kHole, 20, 21},
};
constexpr std::array kStart{1, 2, 4, 9, 17, 18, 19, 21};
constexpr std::array kGoal{6, 7, 8, 11, 12, 14, 15, 16};

enum class Direction { Right, Left, Down, Up };

/// The places of a button's line, holes included, from the end that it pushes towards.
std::array<int, kSide> lineOf(int button) {
    const auto direction = static_cast<Direction>((button - 1) / kSide);
    const int index = (button - 1) % kSide;
    const bool isRow = direction == Direction::Right || direction == Direction::Left;
    std::array<int, kSide> line{};
    for (int place = 0; place < kSide; ++place) {
        line.at(place) = isRow ? kGrid[index][place] : kGrid[place][index];
    }
    if (direction == Direction::Right || direction == Direction::Down) {
        std::ranges::reverse(line);
    }
    return line;
}

} // namespace

TokenBoard::TokenBoard() {
    for (const int cell : kStart) {
        tokens_.set(cell);
    }
}

void TokenBoard::push(int button) {
    const std::array line = lineOf(button);
    // Going from the front backwards lets a token enter the cell that the one ahead has just left.
    // Button 12 pushes the second column down: its line is 19, 14, hole, 6, 2, and at the start
    // the token on 2 moves to 6.
    for (std::size_t place = 1; place < line.size(); ++place) {
        const int cell = line[place];
        const int ahead = line[place - 1];
        // Bit 0 is never set, so a hole holds no token; as the place ahead it would pass for a
        // free cell without its own test.
        if (hasToken(cell) && ahead != kHole && !hasToken(ahead)) {
            tokens_.reset(cell).set(ahead);
        }
    }
}

bool TokenBoard::solved() const {
    return std::ranges::all_of(kGoal, [this](int cell) { return hasToken(cell); });
}

} // namespace qm
