/*
 * Gathers what the player has done on the mission day from two places, its own saved counters and
 * the help counters, and lets `of` read either kind through one enum. Reports come in through the
 * `add…` methods and the two level lists. `playOf` joins a finish with the help taken in it, so
 * that a mission can judge the play as a whole. `endDay` clears both places but leaves
 * `AchieveShow1` alone, which lets a streak run on into the next day.
 */
#include "rewards/missions/DayTally.h"

#include "economy/CappedSum.h"
#include "economy/HelpCounters.h"
#include "shell/save/Progress.h"

namespace qm {
namespace {

void add(Saved<int>& counter, int count) {
    counter.store(cappedSum(*counter, count));
}

} // namespace

int DayTally::of(Counter counter) const {
    // clang-format off
    switch (counter) {
    case Counter::PuzzleSkips:  return *help_.SkipUseCount;
    case Counter::Walkthroughs: return *help_.VideoUseCount;
    case Counter::Solutions:    return *help_.PuzzVideoUseCount;
    case Counter::Hints:        return *help_.HintUseCount;
    case Counter::LevelSkips:   return *help_.levelSkipCount;
    case Counter::Finishes:     return *ReplyUseCount;
    case Counter::Stars:        return *TotalstarCount;
    case Counter::Puzzles:      return *TotalPuzzCompleteCount;
    case Counter::Items:        return *TotalObjCollectCount;
    // The streak counts as its length: levels 4, 5 and 6 in the list make 3.
    case Counter::Streak:       return static_cast<int>(AchieveShow1->size());
    }
    // clang-format on
    return 0;
}

Play DayTally::playOf(const Finish& finish) const {
    return {.level = finish.level,
            .seconds = finish.timeValue,
            .walkthrough = contains(*help_.Arr_VideoUse, finish.level),
            .hinted = contains(*help_.Arr_hintUse, finish.level),
            .skippedPuzzle = contains(*help_.Arr_puzzleskip, finish.level),
            .hints = help_.hintUse(finish.level),
            .puzzleSkips = help_.puzzleskip(finish.level)};
}

void DayTally::addPuzzles(int count) {
    add(TotalPuzzCompleteCount, count);
}

void DayTally::addItems(int count) {
    add(TotalObjCollectCount, count);
}

void DayTally::addFinish(const Finish& finish) {
    // A skipped level still brings its stars; only the finish count leaves it out.
    add(TotalstarCount, finish.starCount);
    if (!finish.skipped) {
        add(ReplyUseCount, 1);
    }
}

void DayTally::noteQuickLevel(int level) {
    addOnce(TAchieveShow1.edit(), level);
    TAchieveShow1.store();
}

bool DayTally::achievementsFun1(int level) {
    List& streak = AchieveShow1.edit();
    if (contains(streak, level)) {
        return false;
    }
    // From 4, 5 the level 6 gives 4, 5, 6, while 8 empties the list. The 8 is not kept as a new
    // start, so the next level reported begins the streak, whatever its number.
    if (streak.empty() || streak.back() == Value(level - 1)) {
        streak.emplace_back(level);
    } else {
        streak.clear();
    }
    AchieveShow1.store();
    // A first level leaves one entry, which is no running streak yet, so true needs at least two.
    return streak.size() > 1;
}

void DayTally::endDay() {
    help_.endDay();
    for (Saved<int>* counter : {&TotalPuzzCompleteCount, &TotalObjCollectCount, &ReplyUseCount, &TotalstarCount}) {
        counter->store(0);
    }
    TAchieveShow1.store({});
    // Earlier versions read a level's latest reports back from these.
    for (const char* key : {"starCount", "PuzzCompleteCount", "ObjCollectCount"}) {
        save_.store(key, 0);
    }
}

} // namespace qm
