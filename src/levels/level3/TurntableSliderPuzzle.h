#pragma once

#include "engine/Play.h"
#include "engine/props/Displays.h"

namespace qm {

/// The prop that works the board `puzz1` by the rules of `ShuntingYard`: a tap on a piece, then one on the slot it is
/// to go to. It starts afresh on every visit, and puts up the puzzle's help. The finished board stays in view a moment
/// before `box`, in the reward, is seen opening.
struct TurntableSliderPuzzle {
    SkippablePuzzle puzzle;
    OpenedStateTwin box;

    void operator()(Play& play) const;
};

} // namespace qm
