#pragma once

#include "rewards/Countdown.h"
#include "rewards/TimeLeft.h"
#include "shell/save/Saved.h"

namespace qm {

class ShellTimeline;

/// The 24 hours behind the daily missions, and which of the six days it is. However long the app was closed, the day
/// steps on only once, and the next one is counted from that moment.
class MissionDay {
public:
    MissionDay(ShellTimeline& shell, MainSave& save, const Clock& clock);

    /// Starts the very first day. Does nothing ever after.
    void begin();

    /// From 1; 0 before `begin`.
    int number() const { return *MissionCount; }
    TimeLeft timeLeft() const { return TimeLeft(GidT2T.secondsLeft()); }
    /// Writes hours, minutes and seconds into the texts `Ttxt1` to `Ttxt3` of `face`, once the first day has begun.
    void showOn(Clip& face) const;

    /// Once a second, on every screen.
    Signal<> ticked;
    /// `number` is the new day's, which has not ticked yet. What the handlers store is written together with it.
    Signal<> rolledOver;

private:
    /// One more than a day, since the first tick comes at once.
    static constexpr int kLength = 86'401;

    void resume();
    void Gifttimer();
    void ResetAllVar();

    MainSave& save_;
    Saved<bool> GlobalTimerOn{save_, "GlobalTimerOn", false}; ///< The first day has begun.
    Saved<int> MissionCount{save_, "MissionCount", 0};
    Saved<double> GsaveTime{save_, "GsaveTime", 0};             ///< When this day began.
    Saved<double> GtaotalRtime{save_, "GtaotalRtime", kLength}; ///< Its seconds left.
    Countdown GidT2T;                                           ///< Ticks them off.
    Scope scope_;
};

} // namespace qm
