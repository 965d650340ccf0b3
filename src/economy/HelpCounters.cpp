/*
 * Keeps the saved counts of the help a player uses: per level for the current play, per kind for
 * the day, and as credits left. A reduce method stores its level notes and credit first and calls
 * count last, because count emits used and calls MainStorage, by when the other values must be in
 * place.
 */
#include "economy/HelpCounters.h"

#include "economy/CappedSum.h"
#include "shell/save/Progress.h"

namespace qm {

// clang-format off
HelpCounters::HelpCounters(MainSave& save, const Progress& progress)
    : HintUseCount{save, "HintUseCount", 0},
      SkipUseCount{save, "SkipUseCount", 0},
      VideoUseCount{save, "VideoUseCount", 0},
      PuzzVideoUseCount{save, "PuzzVideoUseCount", 0},
      levelSkipCount{save, "levelSkipCount", 0},
      Arr_hintUse{save, "Arr_hintUse"},
      Arr_puzzleskip{save, "Arr_puzzleskip"},
      Arr_VideoUse{save, "Arr_VideoUse"},
      TotalHintCount{save, "TotalHintCount", 0},
      TotalSkipCount{save, "TotalSkipCount", 0},
      TotalWalkCount{save, "TotalWalkCount", 0},
      save_(save),
      progress_(progress),
      hintUse_(save, "hintUse_"),
      puzzleskip_(save, "puzzleskip_") {}
// clang-format on

void HelpCounters::reduceHint() {
    hintUse_.add(*progress_.ssst);
    noteLevelIn(Arr_hintUse);
    takeCredit(TotalHintCount);
    count(HintUseCount);
}

void HelpCounters::reduceSkip() {
    puzzleskip_.add(*progress_.ssst);
    noteLevelIn(Arr_puzzleskip);
    takeCredit(TotalSkipCount);
    count(SkipUseCount);
}

// Unlike hints and skips, solution pages leave no count or list entry for the level.
void HelpCounters::reduceWalk() {
    takeCredit(TotalWalkCount);
    count(PuzzVideoUseCount);
}

void HelpCounters::countWalkthrough() {
    noteLevelIn(Arr_VideoUse);
    count(VideoUseCount);
}

void HelpCounters::countLevelSkip() {
    count(levelSkipCount);
}

int HelpCounters::hintUse(int level) const {
    return hintUse_.of(level);
}

int HelpCounters::puzzleskip(int level) const {
    return puzzleskip_.of(level);
}

// The counts are cleared for this level alone, but the three lists are emptied whole.
void HelpCounters::endPlay(int level) {
    hintUse_.clear(level);
    puzzleskip_.clear(level);
    for (Saved<List>* levels : {&Arr_hintUse, &Arr_puzzleskip, &Arr_VideoUse}) {
        levels->store({});
    }
}

// Ends the play of every level as well; the credit totals are left as they are.
void HelpCounters::endDay() {
    for (int level = 1; level <= kLevelCount; ++level) {
        endPlay(level);
    }
    for (Saved<int>* today : {&HintUseCount, &SkipUseCount, &VideoUseCount, &PuzzVideoUseCount, &levelSkipCount}) {
        today->store(0);
    }
}

// A level that is used again stays in the list once.
void HelpCounters::noteLevelIn(Saved<List>& levels) {
    addOnce(levels.edit(), *progress_.ssst);
    levels.store();
}

// Help is free of credits up to kLastOpeningLevel. Beyond it a whole credit is needed: 2.5 becomes
// 1.5, while 0.5 stays 0.5, so taking never leads below 0.
void HelpCounters::takeCredit(Saved<double>& credits) {
    if (*progress_.ssst > kLastOpeningLevel) {
        credits.store(*credits >= 1 ? *credits - 1 : *credits);
    }
}

void HelpCounters::count(Saved<int>& today) {
    today.store(cappedSum(*today, 1));
    used.emit();
    save_.MainStorage();
}

// Levels count from 1 and the vector from 0, so level 1 has its counter at index 0.
HelpCounters::PerLevel::PerLevel(MainSave& save, std::string_view stem) {
    for (int level = 1; level <= kLevelCount; ++level) {
        counts_.emplace_back(save, numberedKey(stem, level), 0);
    }
}

int HelpCounters::PerLevel::of(int level) const {
    return counted(level) ? *counts_[static_cast<std::size_t>(level - 1)] : 0;
}

void HelpCounters::PerLevel::add(int level) {
    if (counted(level)) {
        at(level).store(cappedSum(*at(level), 1));
    }
}

void HelpCounters::PerLevel::clear(int level) {
    // For a level that is not counted, of gives 0, which keeps at from being called with it.
    if (of(level) != 0) {
        at(level).store(0);
    }
}

} // namespace qm
