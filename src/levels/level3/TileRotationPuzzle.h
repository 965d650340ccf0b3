#pragma once

#include "engine/Play.h"

namespace qm {

/// The prop that works the board `puz63` by the rules of `Mosaic`, afresh on every visit, and puts up the puzzle's
/// help. Leaving the view drops a turn that is under way.
struct TileRotationPuzzle {
    SkippablePuzzle puzzle;

    void operator()(Play& play) const;
};

} // namespace qm
