#pragma once

#include "support/GameTest.h"
#include "support/Playthrough.h"

namespace qm::test {

/// A test of a packaged level, played in the real game. Link `test_level`.
class LevelTest : public GameTest {
protected:
    /// Launches the app and goes by the map to the level's start screen. Without a main save it seeds one.
    void openLevel(int number);
    /// The same, with this game in progress, and on into it.
    void continueLevel(int number, Record game);

    /// Taps the slot that holds an item, scrolling to it if need be.
    void select(int item);
    bool isSet(std::string_view flag) { return level().record->get(flag) == Value(true); }
    void settle() { until("level.locked false"); }

    /// Leaves the level, by turns through the exit panel and by a kill in the background, and continues it.
    void leaveAndContinue();

    /// Plays a script that leads from the level's start screen to its end screen. Then plays it again, but leaves and
    /// continues in the middle of every move that set a flag the first time, and once more if that lost the move.
    /// The script must wait for each animation before its next tap.
    void finishLeavingAfterEveryStep(int number, const std::filesystem::path& script);

    /// Plays such a script, and fails for each clip that it taps but a player could miss. A script finds any point
    /// that takes the tap, however small; a player aims at the thing.
    void expectEveryTargetFitsAFinger(int number, const std::filesystem::path& script);

private:
    /// A move as it went when nothing interrupted it.
    struct Rehearsed {
        Move move;
        int slotItem = 0; ///< The item, if the move was a tap on its slot.
        int viewItem = 0; ///< The item whose inner view was open after the move.
        Standing after;
    };

    std::vector<Rehearsed> rehearse(const std::vector<Move>& moves);
    void act(const Rehearsed& step);
    void repeatLost(std::span<const Rehearsed> stepsSoFar);
    /// False when the inner view cannot be opened again, because continuing has tidied its item away.
    bool returnTo(const Rehearsed& step);
    bool reached(const Standing& standing);

    int departures_ = 0;
};

/// A saved game that stands in `scene`, with these flags set and these items held, top slot first.
Record gameIn(const char* scene, std::initializer_list<const char*> flags, const std::vector<int>& items);

/// The fixture for the tests of one level.
template <int Number>
class NumberedLevelTest : public LevelTest {
protected:
    void continueIn(const char* scene, std::initializer_list<const char*> flags = {},
                    std::initializer_list<int> items = {}) {
        continueLevel(Number, gameIn(scene, flags, items));
    }

    void expectEndedWithStars(int stars) {
        play(numberedKey("until saved completed.Game", Number) + " true\nwait 5000\nexpect loops []\nexpect fits");
        EXPECT_EQ(level().scene, "cong");
        EXPECT_EQ(intAt(*readSave().get("StarArray").asList(), Number), stars);
    }
};

} // namespace qm::test
