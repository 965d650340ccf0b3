#pragma once

#include "engine/Play.h"
#include "engine/props/Displays.h"

namespace qm {

/// The prop that works the clip `WheelSwapPuzzle` by the rules of `WheelRing`, afresh on every visit, and puts up its
/// help. The finished wheels, every lamp lit, stay in view a moment before `box`, in the reward, is seen opening.
struct WheelSwapPuzzle {
    SkippablePuzzle puzzle;
    OpenedStateTwin box;

    void operator()(Play& play) const;
};

} // namespace qm
