/*
 * Turns the elapsed share of a movement into the share of the way covered, giving exactly 1 at the
 * end, where ExpoOut's formula would stop about 0.001 short.
 */
#include "runtime/Tween.h"

#include <cmath>

namespace qm {

double eased(Ease ease, double time) {
    if (time >= 1) {
        return 1;
    }
    const double left = 1 - time;
    switch (ease) {
    case Ease::Linear:
        return time;
    case Ease::QuadOut:
        return 1 - left * left;
    case Ease::ExpoOut:
        return 1 - std::exp2(-10 * time);
    case Ease::BackOut: {
        constexpr double kPull = 1.70158; // Overshoots by a tenth.
        return 1 - left * left * ((kPull + 1) * left - kPull);
    }
    }
    return time;
}

} // namespace qm
