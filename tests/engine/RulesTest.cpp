/*
 * Checks the engine's rules for score and inventory by tables of cases, with no level or stage
 * running. The first table follows the seconds played through score, stars and clock text. The
 * second feeds damaged records to Inventory::read and compares what it makes of them.
 */
#include "engine/rules/Inventory.h"
#include "engine/rules/Score.h"
#include "runtime/amf/Record.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

TEST(Score, FallsFromFullMarksAfterTenMinutes) {
    struct Case {
        int seconds, score, stars;
        const char* clock;
    };
    // Full marks last through second 600. One second later the score is 999, and it then falls by
    // one a second: 999 - (1299 - 601) = 301. From 1300 on it stays at 300. The clock's minutes
    // run past 59, so 6000 seconds read 100:00.
    for (const Case& expected :
         {Case{0, 5000, 3, "00:00"}, Case{1, 5000, 3, "00:01"}, Case{600, 5000, 3, "10:00"}, Case{601, 999, 1, "10:01"},
          Case{1299, 301, 1, "21:39"}, Case{1300, 300, 1, "21:40"}, Case{6000, 300, 1, "100:00"}}) {
        SCOPED_TRACE(expected.seconds);
        EXPECT_EQ(scoreValue(expected.seconds), expected.score);
        EXPECT_EQ(starCount(expected.score), expected.stars);
        EXPECT_EQ(clockText(expected.seconds), expected.clock);
    }
}

TEST(Inventory, RepairsWhatASavedGameGetsWrong) {
    constexpr Item kStone = 2;
    struct Case {
        const char* what;
        Value slotCount, slots, items, stones;
        std::vector<Item> held;
        int slotsShown;
        int stonesHeld;
    };
    // Slots and items are read in pairs, and the held items come out by slot number: slots {3, 2,
    // 1} with items {7, 2, 5} give {5, 2, 7}. There are at least ten slots more than items held,
    // so a count of 1 with two items becomes 12, while 2e9 is not believed. A held stack counts at
    // least one, and a stack that is not held counts none.
    const std::vector<Case> cases{
        {"sound, bottom first", 13, List{3, 2, 1}, List{7, 2, 5}, 2, {5, 2, 7}, 13, 2},
        {"no lists", 12, {}, {}, {}, {}, 12, 0},
        {"no slot count", {}, List{1}, List{7}, {}, {7}, 11, 0},
        {"too few slots", 1, List{1, 2}, List{7, 5}, {}, {7, 5}, 12, 0},
        {"absurdly many", 2e9, List{1}, List{7}, {}, {7}, 11, 0},
        {"no such slot", 11, List{0, -1, 50, 1.5, "x", 1}, List{1, 3, 4, 5, 6, 7}, {}, {7}, 11, 0},
        {"no such item", 11, List{1, 2, 3, 4}, List{0, 24, Value(), 7}, {}, {7}, 11, 0},
        {"lists of unequal length", 11, List{1, 2, 3}, List{7}, {}, {7}, 11, 0},
        {"not lists", 10, "1", 7, {}, {}, 10, 0},
        {"a stack without a count", 11, List{1}, List{2}, -4, {2}, 11, 1},
        {"a count without a stack", 10, List{}, List{}, 2, {}, 10, 0},
        {"a slot named twice", 13, List{1, 1, 2}, List{17, 2, 2}, {}, {17, 2}, 13, 1},
        {"an item in two slots, bottom first", 12, List{3, 2, 1}, List{7, 5, 7}, {}, {7, 5}, 12, 0},
    };
    for (const Case& saved : cases) {
        SCOPED_TRACE(saved.what);
        const Record record{{"Gobj10", saved.slotCount},
                            {"invShownHint", saved.slots},
                            {"invFrameHint", saved.items},
                            {"Gobj1", saved.stones}};
        // 24 itself is already no item, as the case with that number in its list shows.
        const Inventory inventory = Inventory::read(record, {kStone}, 24);
        EXPECT_EQ(inventory.items(), saved.held);
        EXPECT_EQ(inventory.slotCount(), saved.slotsShown);
        EXPECT_EQ(inventory.stacked(kStone), saved.stonesHeld);
    }
}

} // namespace
} // namespace qm
