/*
 * Marks today's missions as done, offers their rewards and pays them out. Events from play feed
 * `tally_`, the day's clock drives the missions about time, and both lead to `mark`, which records
 * a mission and shows the notice. A mission's number passes through three saved lists: done,
 * offered and claimed. `endDay` empties them together with the tally, so the same numbers can be
 * used again.
 */
#include "rewards/missions/DailyMissions.h"

#include "economy/HelpCounters.h"
#include "economy/Wallet.h"
#include "rewards/NoticePopup.h"
#include "rewards/missions/MissionDay.h"
#include "shell/save/Progress.h"

#include <ranges>

namespace qm {

DailyMissions::DailyMissions(Stage& stage, MainSave& save, MissionDay& day, HelpCounters& help, Wallet& wallet,
                             NoticePopup& notice)
    : save_(save), day_(day), wallet_(wallet), notice_(notice), tally_(save, help), scope_(stage) {
    day.ticked.connect(scope_, [this] { AchieveFun8(); });
    day.rolledOver.connect(scope_, [this] { endDay(); });
    help.used.connect(scope_, [this] { AchievementFun(); });
}

void DailyMissions::AchieveFun1(int PuzzCompleteCount) {
    tally_.addPuzzles(PuzzCompleteCount);
    markIfReached(Counter::Puzzles);
    save_.MainStorage();
}

void DailyMissions::AchieveFun17(int ObjCollectCount) {
    // Unlike puzzles, items are tallied only on a day whose missions ask for them.
    if (counting(Counter::Items)) {
        tally_.addItems(ObjCollectCount);
        markIfReached(Counter::Items);
    }
}

void DailyMissions::judge(const Finish& finish) {
    // A skipped level meets no play test and does not touch the streak, but it is still handed to
    // the tally below.
    if (!finish.skipped) {
        const Play play = tally_.playOf(finish);
        // From the last to the first, the order in which saves have always listed two that one finish meets.
        for (const Mission& mission : today() | std::views::reverse) {
            const auto* const test = std::get_if<PlayTest>(&mission.condition);
            // `mark` stands after the test because it changes the save. It is true only the first
            // time, so a later quick finish is not noted again.
            if (test && (*test)(play) && mark(mission) && mission.number == kQuickFinishMission) {
                tally_.noteQuickLevel(finish.level);
            }
        }
        if (tally_.achievementsFun1(finish.level)) {
            markIfReached(Counter::Streak);
        }
    }
    tally_.addFinish(finish);
    AchievementFun();
}

std::span<const Mission> DailyMissions::today() const {
    return missionsOf(day_.number());
}

void DailyMissions::offerRewards() {
    for (const Mission& mission : today()) {
        // Saves only when a number is new to the list, so calling this again changes nothing.
        if (done(mission) && addOnce(Arr_isAchieve.edit(), mission.number)) {
            Arr_isAchieve.save();
        }
    }
}

bool DailyMissions::claim(const Mission& mission) {
    if (!claimable(mission)) {
        return false;
    }
    // The claim is recorded before the coins are paid; a mission that is not claimable changes
    // neither.
    Arr_isAchieveGet.edit().emplace_back(mission.number);
    Arr_isAchieveGet.store();
    wallet_.coinUpdate(mission.coins);
    return true;
}

void DailyMissions::AchieveFun8() {
    const TimeLeft left = day_.timeLeft();
    for (const Mission& mission : today()) {
        const auto* const test = std::get_if<TimeTest>(&mission.condition);
        // Only hours and minutes count: 3725 seconds left are tested as 1 and 2. A test can thus
        // hold for many ticks, and `mark` lets just the first one through.
        if (test && (*test)(left.hours, left.minutes)) {
            mark(mission);
        }
    }
}

void DailyMissions::AchievementFun() {
    using enum Counter;
    // One at a time: stars that wait behind another mission are marked by the next call.
    for (const Counter counter : {PuzzleSkips, Walkthroughs, Solutions, Hints, LevelSkips, Finishes, Stars}) {
        // A counter whose mission is already marked gives false, so the search goes on to the ones
        // behind it.
        if (markIfReached(counter)) {
            return;
        }
    }
}

// Null when none of today's missions counts this.
const Mission* DailyMissions::counting(Counter counter) const {
    for (const Mission& mission : today()) {
        if (const auto* const count = std::get_if<Count>(&mission.condition); count && count->counter == counter) {
            return &mission;
        }
    }
    return nullptr;
}

bool DailyMissions::markIfReached(Counter counter) {
    const Mission* const mission = counting(counter);
    return mission && std::get<Count>(mission->condition).metBy(tally_.of(counter)) && mark(*mission);
}

// False when the mission was already marked today; then nothing is saved and no second notice
// appears.
bool DailyMissions::mark(const Mission& mission) {
    if (!addOnce(Arr_achieveFin.edit(), mission.number)) {
        return false;
    }
    Arr_achieveFin.save();
    notice_.show(Notice::MissionPanel);
    return true;
}

void DailyMissions::endDay() {
    for (Saved<List>* numbers : {&Arr_achieveFin, &Arr_isAchieve, &Arr_isAchieveGet}) {
        numbers->store({});
    }
    tally_.endDay();
}

} // namespace qm
