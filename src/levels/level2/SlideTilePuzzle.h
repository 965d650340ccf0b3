#pragma once

#include "engine/Play.h"

namespace qm {

/// The prop that works the clip `SlideTilePuzzle` by the rules of `TileBoard`, afresh on every visit, and puts up the
/// puzzle's help. A slide belongs to the level: it goes on when the view is left, and may still solve the puzzle.
struct SlideTilePuzzle {
    SkippablePuzzle puzzle;
    std::string opening; ///< The clip of the reward's scene that is seen opening after a solve.

    void operator()(Play& play) const;
};

} // namespace qm
