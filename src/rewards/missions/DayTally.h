#pragma once

#include "rewards/missions/Missions.h"
#include "shell/save/Saved.h"

namespace qm {

class HelpCounters;
struct Finish;

/// All that the player has done on this mission day, help included. Changes are stored, for the caller to write.
class DayTally {
public:
    DayTally(MainSave& save, HelpCounters& help) : save_(save), help_(help) {}

    int of(Counter counter) const;
    /// Ask before the help taken in that play is forgotten.
    Play playOf(const Finish& finish) const;

    void addPuzzles(int count);
    void addItems(int count);
    /// Its stars, and the finish itself unless the level was skipped.
    void addFinish(const Finish& finish);
    void noteQuickLevel(int level);
    /// The streak's step: a level that is part of it changes nothing, and any but the next ends it. Says whether a
    /// running streak grew.
    bool achievementsFun1(int level);

    /// Forgets everything but the streak.
    void endDay();

private:
    MainSave& save_;
    HelpCounters& help_;
    Saved<int> TotalPuzzCompleteCount{save_, "TotalPuzzCompleteCount", 0};
    Saved<int> TotalObjCollectCount{save_, "TotalObjCollectCount", 0};
    Saved<int> ReplyUseCount{save_, "ReplyUseCount", 0}; ///< Levels finished without a skip.
    Saved<int> TotalstarCount{save_, "TotalstarCount", 0};
    Saved<List> AchieveShow1{save_, "AchieveShow1"};   ///< The streak: levels finished in the order of their numbers.
    Saved<List> TAchieveShow1{save_, "TAchieveShow1"}; ///< The level that met the quick-finish mission.
};

} // namespace qm
