/*
 * Checks two rules without booting the game: how the state of a level follows from the opened and
 * finished sets, and which levels and puzzles have a web page. The first is a table of cases, each
 * run on a fresh Unlocks.
 */
#include "economy/WalkthroughPages.h"
#include "screens/map/Chapters.h"
#include "screens/map/Unlocks.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(Unlocks, ALevelIsLockedOpenOrDone) {
    struct Case {
        const char* what;
        std::vector<int> opened;
        std::vector<int> finished;
        bool finals;
        int level;
        LevelState expected;
    };
    using enum LevelState;
    const Case cases[] = {
        {"not listed", {1}, {}, false, 2, Locked},
        {"listed", {2}, {}, false, 2, Open},
        {"finished though never listed", {}, {2}, false, 2, Done},
        {"part one does not follow from a finish", {}, {2}, false, 3, Locked},
        {"part two does", {}, {60}, false, 61, Open},
        {"the link waits for all finals", {46}, {45}, false, 46, Locked},
        {"even when it was finished", {46}, {45, 46}, false, 46, Locked},
        {"and needs no listing then", {}, {}, true, 46, Open},
        {"the link, finished", {}, {46}, true, 46, Done},
    };
    for (const Case& each : cases) {
        Unlocks unlocks;
        for (const int level : each.opened) {
            unlocks.opened.set(level);
        }
        for (const int level : each.finished) {
            unlocks.finished.set(level);
        }
        for (const Chapter& chapter : kChapters) {
            // This only adds finishes. A final named in the case stays finished when finals is
            // false, so {45} leaves nine finals missing and level 46 locked.
            unlocks.finished[chapter.last] = unlocks.finished[chapter.last] || each.finals;
        }
        EXPECT_EQ(unlocks.stateOf(each.level), each.expected) << each.what;
    }
}

TEST(WalkthroughPages, OnlyRealLevelsAndPuzzlesHaveAPage) {
    EXPECT_EQ(arrWalkthroughUrl("http://site", 101), "http://site/gatewick/game/qmk-101");
    EXPECT_EQ(arrskipvideoUrl("http://site", 71, 3), "http://site/gatewick/game/qmk-l71p3");
    // Levels run from 1 to 101, and these are the numbers just outside.
    for (const int level : {0, 102}) {
        EXPECT_FALSE(arrWalkthroughUrl("", level));
        EXPECT_FALSE(arrskipvideoUrl("", level, 1));
    }
    // The number of puzzles depends on the level: 71 has a third one and 70 does not. Puzzles
    // count from 1, so 0 has no page on any level.
    EXPECT_FALSE(arrskipvideoUrl("", 70, 3));
    EXPECT_FALSE(arrskipvideoUrl("", 70, 0));
}

} // namespace
} // namespace qm
