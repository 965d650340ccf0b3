#pragma once

#include "engine/Play.h"

namespace qm {

/// The prop that works the clip `WheelPairPuzzle` by the rules of `WheelPair`, afresh on every visit, and puts up the
/// puzzle's help. Until that help is due, the clue being unread, the wheels are shown but take no presses.
struct WheelPairPuzzle {
    SkippablePuzzle puzzle;
    std::string opening; ///< The clip of the reward's scene that is seen opening after a solve.

    void operator()(Play& play) const;
};

} // namespace qm
