#pragma once

#include "engine/Play.h"

namespace qm {

/// The prop that works the clip `WheelPairPuzzle` by the rules of `WheelPair`, afresh on every visit, and puts up the
/// puzzle's help. Until that help is due, the clue being unread, the wheels are shown but take no presses.
struct WheelPairPuzzle {
    SkippablePuzzle puzzle;

    void operator()(Play& play) const;
};

} // namespace qm
