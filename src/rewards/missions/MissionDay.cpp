/*
 * Keeps the mission day going across runs of the app by means of a saved start time and a
 * countdown. `begin` opens day 1 and `resume` picks up the saved day, and both hand over to
 * `Gifttimer`, which runs the countdown and writes the save. When it ends, `ResetAllVar` moves to
 * the next day and calls `Gifttimer` again.
 */
#include "rewards/missions/MissionDay.h"

#include "rewards/WhenTimersStart.h"
#include "rewards/missions/Missions.h"

namespace qm {

MissionDay::MissionDay(ShellTimeline& shell, MainSave& save, const Clock& clock)
    : save_(save), GidT2T(shell.stage(), clock), scope_(shell.stage()) {
    whenTimersStart(shell, save, scope_, [this] { resume(); });
    GidT2T.ticked.connect(scope_, [this] {
        GtaotalRtime.store(GidT2T.secondsLeft());
        ticked.emit();
    });
    GidT2T.ended.connect(scope_, [this] { ResetAllVar(); });
}

void MissionDay::begin() {
    if (*GlobalTimerOn) {
        return;
    }
    GlobalTimerOn.store(true);
    MissionCount.store(1);
    GsaveTime.set(0);
    Gifttimer();
}

void MissionDay::showOn(Clip& face) const {
    if (*GlobalTimerOn) {
        const TimeLeft left = timeLeft();
        face["Ttxt1"].setText(twoDigits(left.hours));
        face["Ttxt2"].setText(twoDigits(left.minutes));
        face["Ttxt3"].setText(twoDigits(left.seconds));
    }
}

void MissionDay::resume() {
    if (!*GlobalTimerOn) {
        GidT2T.stop();
        return;
    }
    // A saved number outside 1 to 6 has no missions, so the days start over at 1.
    if (missionsOf(*MissionCount).empty()) {
        MissionCount.store(1);
    }
    Gifttimer();
}

void MissionDay::Gifttimer() {
    GsaveTime.store(GidT2T.startOrNow(*GsaveTime));
    GidT2T.run(*GsaveTime, kLength);
    save_.MainStorage();
}

void MissionDay::ResetAllVar() {
    // Day 1 gives 1 % 6 + 1 = 2, and day 6 gives 6 % 6 + 1 = 1.
    MissionCount.store(*MissionCount % kMissionDays + 1);
    save_.store("GTotalWaitingT", kLength);
    save_.store("GtotalReduce", kLength);
    GsaveTime.set(0);
    // This has to come before `Gifttimer`, whose write of the save takes in what the handlers
    // stored.
    rolledOver.emit();
    Gifttimer();
}

} // namespace qm
