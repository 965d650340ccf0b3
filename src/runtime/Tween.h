#pragma once

#include <functional>
#include <optional>

namespace qm {

enum class Ease { Linear, QuadOut, ExpoOut, BackOut };

/// How far a movement has come at `time`, both from 0 to 1. `BackOut` overshoots on the way.
double eased(Ease ease, double time);

/// Where a tween takes a clip: `{.x = 540, .ease = Ease::BackOut}`. What is left out stays as it is.
struct Tween {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<bool> visible; ///< Showing happens at the start, hiding at the end.
    Ease ease = Ease::QuadOut;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

} // namespace qm
