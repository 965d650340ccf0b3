#include "rewards/missions/MissionDay.h"

#include "rewards/WhenTimersStart.h"
#include "rewards/missions/Missions.h"

namespace qm {

MissionDay::MissionDay(ShellTimeline& shell, MainSave& save, const Clock& clock)
    : save_(save), countdown_(shell.stage(), clock), scope_(shell.stage()) {
    whenTimersStart(shell, save, scope_, [this] { resume(); });
    countdown_.ticked.connect(scope_, [this] {
        GtaotalRtime.store(countdown_.secondsLeft());
        ticked.emit();
    });
    countdown_.ended.connect(scope_, [this] { ResetAllVar(); });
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
        countdown_.stop();
        return;
    }
    if (missionsOf(*MissionCount).empty()) {
        MissionCount.store(1);
    }
    Gifttimer();
}

void MissionDay::Gifttimer() {
    GsaveTime.store(countdown_.startOrNow(*GsaveTime));
    countdown_.run(*GsaveTime, kLength);
    save_.MainStorage();
}

void MissionDay::ResetAllVar() {
    MissionCount.store(*MissionCount % kMissionDays + 1);
    save_.store("GTotalWaitingT", kLength);
    save_.store("GtotalReduce", kLength);
    GsaveTime.set(0);
    rolledOver.emit();
    Gifttimer();
}

} // namespace qm
