#include "levels/level3/rules/Mosaic.h"
#include "levels/level3/rules/ShuntingYard.h"

#include <gmock/gmock.h>
#include <map>
#include <sstream>

namespace qm {
namespace {

using Piece = ShuntingYard::Piece;

TEST(MosaicRules, EachButtonHandsOnFourPicturesAndLeavesTheRest) {
    // The places that change, each with the picture that arrives there. The board starts as
    //   14 15 16 13 / 10 11 12 8 / 2 3 6 9 / 4 7 5 1.
    const std::map<int, int> changes[Mosaic::kGroups] = {
        {{1, 10}, {2, 14}, {5, 11}, {6, 15}}, {{3, 12}, {4, 16}, {7, 8}, {8, 13}},
        {{9, 4}, {10, 2}, {13, 7}, {14, 3}},  {{11, 5}, {12, 6}, {15, 1}, {16, 9}},
        {{1, 13}, {2, 14}, {3, 15}, {4, 16}}, {{5, 11}, {6, 12}, {7, 8}, {8, 10}},
        {{9, 9}, {10, 2}, {11, 3}, {12, 6}},  {{13, 7}, {14, 5}, {15, 1}, {16, 4}},
        {{2, 7}, {6, 15}, {10, 11}, {14, 3}}, {{3, 12}, {7, 6}, {11, 5}, {15, 16}},
    };
    const Mosaic start;
    for (int group = 1; group <= Mosaic::kGroups; ++group) {
        const Mosaic after = start.turned(group);
        std::map<int, int> changed;
        for (int place = 1; place <= Mosaic::kPlaces; ++place) {
            if (after.pictureAt(place) != start.pictureAt(place)) {
                changed[place] = after.pictureAt(place);
            }
        }
        EXPECT_EQ(changed, changes[group - 1]) << group;
        EXPECT_EQ(after.turned(group).turned(group).turned(group), start) << group;
    }
}

/// "43" moves a piece from slot 4 to slot 3, and "t" turns the turntable. Nothing if a move is refused.
std::optional<ShuntingYard> yardAfter(const std::string& moves) {
    std::optional<ShuntingYard> yard{std::in_place};
    std::istringstream words(moves);
    for (std::string move; yard && words >> move;) {
        yard = move == "t" ? yard->turned() : yard->moved(move[0] - '0', move[1] - '0');
    }
    return yard;
}

TEST(ShuntingYardRules, APieceNeedsAnEmptyNeighbourAndTheTurntableInLine) {
    // Piece 1 is on the turntable, and slots 2 and 6 are free.
    const std::string aboard = "43 32 28 54 65 ";
    const struct {
        std::string before;
        std::string move;
        bool allowed;
    } cases[] = {
        {"", "43", true},
        {"", "42", false},
        {"", "45", false},
        {"", "32", false},
        {"", "78", false},
        {"t", "68", false},
        {"43 32 t", "28", false},
        {aboard, "82", true},
        {aboard, "86", false},
        {aboard + "t", "82", false},
        {aboard + "t", "86", true},
        {aboard + "t t", "86", false},
        {aboard + "t t t", "82", false},
        {aboard + "t t t t", "82", true},
    };
    for (const auto& [before, move, allowed] : cases) {
        ASSERT_TRUE(yardAfter(before)) << before;
        EXPECT_EQ(yardAfter(before + ' ' + move).has_value(), allowed) << before << ", " << move;
    }
}

TEST(ShuntingYardRules, OnlyAWholeRideTurnsAPieceAndFourBringItRound) {
    EXPECT_EQ(yardAfter("43 32 28 t t t t 82").value().pieceAt(2), (Piece{1, 0}));

    // Pieces 1, 3 and 2 keep their order as they go round, so piece 1 is on slot 4 again after each lap.
    const std::string lap = "43 32 28 t 54 43 32 65 54 43 86 t t t 65 54 28 t 32 86 t t t 65 28 t 86 t t t ";
    std::string moves;
    for (const int quarterSteps : {1, 2, 3, 0}) {
        moves += lap;
        EXPECT_EQ(yardAfter(moves).value().pieceAt(4), (Piece{1, quarterSteps}));
        EXPECT_FALSE(yardAfter(moves).value().solved());
    }
}

} // namespace
} // namespace qm
