#pragma once

#include "shell/LevelNumbers.h"
#include "shell/save/Saved.h"

#include <deque>

namespace qm {

struct Progress;

/// Up to this level help takes no credit, and a walkthrough page is counted by another rule.
inline constexpr int kLastOpeningLevel = 5;

/// What help the player has taken, on this mission day and in this play of a level. Help is free: these counts feed
/// the daily missions. Each report is about the current level, and writes the main save.
class HelpCounters {
public:
    HelpCounters(MainSave& save, const Progress& progress);

    /// A hint was shown, a puzzle skipped, a solution page opened. Beyond the first levels each takes a credit, if
    /// there is one.
    void reduceHint();
    void reduceSkip();
    void reduceWalk();
    void countWalkthrough();
    void countLevelSkip();

    /// How many hints and puzzle skips the current play of `level` has taken.
    int hintUse(int level) const;
    int puzzleskip(int level) const;

    /// `level` is finished: forgets the help taken in this play. Stored, for the caller to write.
    void endPlay(int level);
    /// The mission day rolls over: forgets the day's counts and those of every play. Stored, for the caller to write.
    void endDay();

    /// Some help was counted. What the handlers store is written together with it.
    Signal<> used;

    // On this mission day.
    Saved<int> HintUseCount;
    Saved<int> SkipUseCount;      ///< Puzzles skipped.
    Saved<int> VideoUseCount;     ///< Walkthrough pages.
    Saved<int> PuzzVideoUseCount; ///< Solution pages.
    Saved<int> levelSkipCount;

    // The levels that took this kind of help since one was last finished.
    Saved<List> Arr_hintUse;
    Saved<List> Arr_puzzleskip;
    Saved<List> Arr_VideoUse; ///< A walkthrough page.

    // Credits that older saves may hold. Nothing adds to them, and help does not need them.
    Saved<double> TotalHintCount;
    Saved<double> TotalSkipCount;
    Saved<double> TotalWalkCount; ///< For solution pages.

private:
    /// A count for each level, saved under `stem` and the level's number, and read back like any other field.
    class PerLevel {
    public:
        PerLevel(MainSave& save, std::string_view stem);

        int of(int level) const;
        void add(int level);
        /// Adds no key to the save for a level that never had one.
        void clear(int level);

    private:
        static bool counted(int level) { return level >= 1 && level <= kLevelCount; }
        Saved<int>& at(int level) { return counts_[static_cast<std::size_t>(level - 1)]; }

        std::deque<Saved<int>> counts_; ///< Of levels 1 to `kLevelCount`.
    };

    void noteLevelIn(Saved<List>& levels);
    void takeCredit(Saved<double>& credits);
    void count(Saved<int>& today);

    MainSave& save_;
    const Progress& progress_;
    PerLevel hintUse_;
    PerLevel puzzleskip_;
};

} // namespace qm
