/*
 * Turns a start time into seconds left, then lets a repeating timer in `scope_` lower them until
 * `ended` is sent.
 */
#include "rewards/Countdown.h"

#include "platform/Clock.h"

#include <algorithm>
#include <cmath>

namespace qm {

double Countdown::startOrNow(double savedStart) const {
    return std::isfinite(savedStart) && savedStart > 0 ? savedStart : static_cast<double>(clock_.wallMs());
}

void Countdown::run(double start, int seconds) {
    stop();
    const double elapsed = std::floor((static_cast<double>(clock_.wallMs()) - start) / 1000);
    // With 30 seconds and a start 10.4 seconds ago, 10 have passed and 20 are left; the tick below
    // makes that 19 at once. Clamping before the cast keeps a very old start within `int`.
    left_ = seconds - static_cast<int>(std::clamp<double>(elapsed, 0, seconds));
    if (left_ == 0) {
        ended.emit();
        return;
    }
    scope_.every(Millis{1000}, [this] { tick(); });
    tick();
}

void Countdown::tick() {
    --left_;
    ticked.emit();
    if (left_ == 0) {
        // Stopped before `ended` is sent, so that a listener may start a new wait without losing
        // its timer.
        stop();
        ended.emit();
    }
}

} // namespace qm
