#pragma once

#include "rewards/missions/DayTally.h"

namespace qm {

class MissionDay;
class NoticePopup;
class Wallet;

/// Watches what the player does, marks the day's missions as they are met, and pays for each once when it is claimed.
class DailyMissions {
public:
    DailyMissions(Stage& stage, MainSave& save, MissionDay& day, HelpCounters& help, Wallet& wallet,
                  NoticePopup& notice);

    /// A level reports solved puzzles, and collected items.
    void AchieveFun1(int PuzzCompleteCount);
    void AchieveFun17(int ObjCollectCount);
    /// A level has ended, and the help taken in it is still known. Stored, for the caller to write.
    void judge(const Finish& finish);

    std::span<const Mission> today() const;
    const DayTally& tally() const { return tally_; }
    bool done(const Mission& mission) const { return contains(*Arr_achieveFin, mission.number); }
    bool claimed(const Mission& mission) const { return contains(*Arr_isAchieveGet, mission.number); }
    bool claimable(const Mission& mission) const {
        return contains(*Arr_isAchieve, mission.number) && !claimed(mission);
    }

    /// Makes the missions that are done by now claimable.
    void offerRewards();
    /// Pays the mission's coins if it is claimable, and says whether it did.
    bool claim(const Mission& mission);

private:
    void AchieveFun8();
    void AchievementFun();
    /// Today's mission that counts this; no day has two.
    const Mission* counting(Counter counter) const;
    /// Both say whether a mission was newly marked.
    bool markIfReached(Counter counter);
    bool mark(const Mission& mission);
    void endDay();

    MainSave& save_;
    const MissionDay& day_;
    Wallet& wallet_;
    NoticePopup& notice_;
    DayTally tally_;
    // Mission numbers: done, then claimable, then claimed.
    Saved<List> Arr_achieveFin{save_, "Arr_achieveFin"};
    Saved<List> Arr_isAchieve{save_, "Arr_isAchieve"};
    Saved<List> Arr_isAchieveGet{save_, "Arr_isAchieveGet"};
    Scope scope_;
};

} // namespace qm
