#pragma once

#include "engine/Play.h"

namespace qm {

/// The prop that works the clip `WheelSwapPuzzle` by the rules of `WheelRing`, afresh on every visit, and puts up its
/// help.
struct WheelSwapPuzzle {
    SkippablePuzzle puzzle;

    void operator()(Play& play) const;
};

} // namespace qm
