#pragma once

#include "engine/Play.h"
#include "engine/props/Displays.h"

namespace qm {

/// The prop that works the clip `TokenSlidePuzzle` by the rules of `TokenBoard`, afresh on every visit, and puts up its
/// help. The finished board stays in view a moment before `box`, in the reward, is seen opening.
struct TokenSlidePuzzle {
    SkippablePuzzle puzzle;
    OpenedStateTwin box;

    void operator()(Play& play) const;
};

} // namespace qm
