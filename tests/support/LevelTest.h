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
    void settle() { until("level.locked false"); }

    /// Leaves the level, by turns through the exit panel and by a kill in the background, and continues it.
    void leaveAndContinue();

    /// Plays a script that leads from the level's start screen to its end screen. Then plays it again, but leaves and
    /// continues in the middle of every move that set a flag the first time, and once more if that lost the move.
    /// The script must wait for each animation before its next tap.
    void finishLeavingAfterEveryStep(int number, const std::filesystem::path& script);

private:
    /// A move as it went when nothing interrupted it.
    struct Rehearsed {
        Move move;
        int slotItem = 0; ///< The item, if the move was a tap on its slot.
        int viewItem = 0; ///< The item whose inner view was open after the move.
        Standing after;
    };

    std::vector<Rehearsed> rehearse(const std::vector<Move>& moves);
    int itemUnder(const std::string& action);
    void act(const Rehearsed& step);
    void repeatLost(std::span<const Rehearsed> stepsSoFar);
    /// False when the inner view cannot be opened again, because continuing has tidied its item away.
    bool returnTo(const Rehearsed& step);
    bool reached(const Standing& standing);

    int departures_ = 0;
};

} // namespace qm::test
