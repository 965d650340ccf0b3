#pragma once

#include "engine/Play.h"

namespace qm {

/// The prop that works the board `puzz1` by the rules of `ShuntingYard`: a tap on a piece, then one on the slot it is
/// to go to. It starts afresh on every visit, and puts up the puzzle's help.
struct TurntableSliderPuzzle {
    SkippablePuzzle puzzle;

    void operator()(Play& play) const;
};

} // namespace qm
