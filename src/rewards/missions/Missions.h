#pragma once

#include <span>
#include <variant>

namespace qm {

inline constexpr int kMissionDays = 6;

/// What missions count. All but the streak begin each day at 0.
enum class Counter { PuzzleSkips, Walkthroughs, Solutions, Hints, LevelSkips, Finishes, Stars, Puzzles, Items, Streak };

/// Met when a counter reaches a goal.
struct Count {
    Counter counter;
    int goal;

    /// Stars come several at a time and a streak outlasts the day, so those two may be past their goal.
    constexpr bool metBy(int count) const {
        return counter == Counter::Stars || counter == Counter::Streak ? count >= goal : count == goal;
    }
};

/// A level played to its end and not skipped, with the help that this play took.
struct Play {
    int level = 0;
    int seconds = 0;
    bool walkthrough = false;
    bool hinted = false;
    bool skippedPuzzle = false;
    // These two start again with every run of the app; the marks above are saved.
    int hints = 0;
    int puzzleSkips = 0;
};

using PlayTest = bool (*)(const Play&);
/// Asked every second, of the hours and the minutes that the day's countdown shows.
using TimeTest = bool (*)(int Gho, int Gmi);

/// How a counting mission's bar of 100 frames follows its counter.
struct Bar {
    int step = 0;              ///< Frames for each one counted. With 0 the bar only tells done from not done.
    bool fullPastGoal = false; ///< Past the goal it is full even while the mission is not done.
};

struct Mission {
    int number;
    int day;
    std::variant<Count, PlayTest, TimeTest> condition;
    int coins;
    int target; ///< As the list shows it.
    Bar bar = {};
};

/// The five missions of a day from 1 to `kMissionDays`, in order; none for any other number.
std::span<const Mission> missionsOf(int day);

/// The mission whose quick levels the save lists.
inline constexpr int kQuickFinishMission = 3;

} // namespace qm
