#pragma once

#include "engine/Play.h"
#include "engine/props/Displays.h"

namespace qm {

/// The prop that works the board `puz63` by the rules of `Mosaic`, afresh on every visit, and puts up the puzzle's
/// help. Leaving the view drops a turn that is under way. The finished picture stays in view a moment before `box`,
/// in the reward, is seen opening.
struct TileRotationPuzzle {
    SkippablePuzzle puzzle;
    OpenedStateTwin box;

    void operator()(Play& play) const;
};

} // namespace qm
