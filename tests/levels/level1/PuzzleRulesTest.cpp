/*
 * Runs lists of button pushes on a fresh TokenBoard and compares the cells that hold a token
 * afterwards with an expected list. Cells are read in rising order from 1 to kCells, so an
 * expected list has to be sorted.
 */
#include "levels/level1/rules/TokenBoard.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

TEST(TokenBoardRules, APushMovesEachTokenThatHasRoomByOneCell) {
    struct Case {
        const char* what;
        std::vector<int> pushes;
        std::vector<int> tokens;
    };
    const Case cases[] = {
        {"a hole and the edge hold tokens, and those behind them", {1, 5}, {1, 2, 4, 9, 17, 18, 19, 21}},
        {"no token crosses the hole in a column", {15, 20}, {1, 2, 4, 9, 17, 18, 19, 21}},
        {"an empty line", {3, 8, 13, 18}, {1, 2, 4, 9, 17, 18, 19, 21}},
        {"one cell a push, past tokens that are stuck", {6, 7, 7}, {1, 2, 3, 7, 17, 18, 19, 21}},
        {"touching tokens move together", {11, 12, 2}, {4, 6, 7, 9, 17, 18, 19, 21}},
        {"no token crosses the hole in a row", {16, 16, 3}, {1, 2, 4, 9, 10, 17, 19, 21}},
    };
    // A new board for every case keeps pushes from adding up between cases; within {6, 7, 7} the
    // second 7 acts on what the first one left.
    for (const Case& each : cases) {
        TokenBoard board;
        for (const int button : each.pushes) {
            board.push(button);
        }
        std::vector<int> tokens;
        for (int cell = 1; cell <= TokenBoard::kCells; ++cell) {
            if (board.hasToken(cell)) {
                tokens.push_back(cell);
            }
        }
        EXPECT_EQ(tokens, each.tokens) << each.what;
    }
}

} // namespace
} // namespace qm
