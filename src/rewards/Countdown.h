#pragma once

#include "runtime/Signal.h"

namespace qm {

class Clock;

/// A wait that goes on while the app is closed. The wall clock is asked once, when it starts; from then on it counts
/// its own ticks, so that setting the clock during play changes nothing.
class Countdown {
public:
    Countdown(Stage& stage, const Clock& clock) : clock_(clock), scope_(stage) {}

    /// `savedStart` when that is a time at all, or else now; in milliseconds since 1970.
    double startOrNow(double savedStart) const;

    /// Counts what is left of `seconds` since `start`, in place of any earlier wait. The first tick comes at once, or
    /// the end if nothing is left. A start in the future counts as now.
    void run(double start, int seconds);
    void stop() { scope_.clear(); }

    int secondsLeft() const { return left_; }

    /// Once a second, and last of all with nothing left.
    Signal<> ticked;
    Signal<> ended;

private:
    void tick();

    const Clock& clock_;
    int left_ = 0;
    Scope scope_;
};

} // namespace qm
