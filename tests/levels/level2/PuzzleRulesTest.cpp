/*
 * Checks the rules of the two puzzles on WheelPair and TileBoard directly, without a running
 * level. Wheel cases are strings of presses replayed by wheelsAfter, and tile cases step a
 * selected tile until step() reports that it cannot move.
 */
#include "levels/level2/rules/TileBoard.h"
#include "levels/level2/rules/WheelPair.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

using Direction = TileBoard::Direction;

/// A digit presses that turn button, and "c" the check button.
WheelPair wheelsAfter(std::string_view presses) {
    WheelPair wheels;
    for (const char press : presses) {
        if (press == 'c') {
            wheels.check();
        } else {
            // Whatever is not 'c' is taken for a digit, so a case string may hold no separators.
            wheels.turn(press - '0');
        }
    }
    return wheels;
}

TEST(WheelPairRules, ButtonsTurnTheirPartsInARing) {
    // Positions run from 1 to 6 and wrap. In "244" the 2 gives 2, 2, 6, 1; the two 4s then take
    // the right wheel from 6 over 1 to 2 and its pinion from 1 to 3.
    const std::pair<std::string_view, std::array<int, 4>> cases[] = {
        {"1", {6, 6, 2, 1}}, {"2", {2, 2, 6, 1}},   {"3", {1, 1, 6, 6}},
        {"4", {1, 1, 2, 2}}, {"244", {2, 2, 2, 3}}, {"222222", {1, 1, 1, 1}},
    };
    for (const auto& [presses, expected] : cases) {
        const auto [left, leftPinion, right, rightPinion] = wheelsAfter(presses).positions();
        EXPECT_EQ((std::array{left, leftPinion, right, rightPinion}), expected) << presses;
    }
}

TEST(WheelPairRules, ThreeDistinctPairsSolveItInAnyOrder) {
    // The first case checks the wheels at 1 and 1, 4 and 4, and 2 and 2. Repeating one pair,
    // leaving out the last check, or checking 2 against 6 does not solve it.
    const std::pair<std::string_view, bool> cases[] = {
        {"c222c1144c", true}, {"244c2233c222c", true}, {"ccc", false}, {"c222c1144", false}, {"c222c11c", false},
    };
    for (const auto& [presses, solved] : cases) {
        EXPECT_EQ(wheelsAfter(presses).solved(), solved) << presses;
    }
}

TEST(TileBoardRules, ATileGoesOnUntilTheEdgeOrAnotherTile) {
    const struct {
        int from;
        Direction direction;
        int to;
    } cases[] = {
        {4, Direction::Left, 1}, {9, Direction::Right, 12}, {9, Direction::Down, 13},
        {16, Direction::Up, 12}, {4, Direction::Up, 4},     {4, Direction::Down, 4},
        {5, Direction::Up, 1},   {14, Direction::Left, 13}, {9, Direction::Left, 9},
    };
    for (const auto& [from, direction, to] : cases) {
        TileBoard board;
        const int tile = board.tileAt(from);
        board.select(from);
        // The loop needs no body: step() itself moves the tile one cell and returns false once it
        // is blocked.
        while (board.step(direction)) {
        }
        EXPECT_EQ(board.selected(), to) << from;
        EXPECT_EQ(board.tileAt(to), tile) << from;
        EXPECT_EQ(board.tileAt(from) == TileBoard::kEmpty, from != to) << from;
    }
}

TEST(TileBoardRules, ARowDoesNotRunOnIntoTheNext) {
    TileBoard board;
    // One step up takes the tile from 16 to 12, the end of a row of four, so moving right must not
    // lead to 13.
    board.select(16);
    board.step(Direction::Up);
    EXPECT_FALSE(board.step(Direction::Right));
}

TEST(TileBoardRules, TheSelectionSurvivesAnEmptyCellAndAReset) {
    TileBoard board;
    EXPECT_FALSE(board.step(Direction::Left));
    board.select(4);
    EXPECT_FALSE(board.select(1));
    ASSERT_TRUE(board.step(Direction::Left));

    // The tile goes back from cell 3 to 4, but the selection stays on 3, now empty, so the last
    // step has nothing to move.
    board.z1fun();
    EXPECT_EQ(board.tileAt(4), 4);
    EXPECT_EQ(board.selected(), 3);
    EXPECT_FALSE(board.step(Direction::Left));
}

} // namespace
} // namespace qm
