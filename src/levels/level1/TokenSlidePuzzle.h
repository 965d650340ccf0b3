#pragma once

#include "engine/Play.h"

namespace qm {

/// The prop that works the clip `TokenSlidePuzzle` by the rules of `TokenBoard`, afresh on every visit, and puts up its
/// help.
struct TokenSlidePuzzle {
    SkippablePuzzle puzzle;

    void operator()(Play& play) const;
};

} // namespace qm
