#pragma once

#include "engine/Play.h"
#include "engine/props/Displays.h"

namespace qm {

/// How long a finished puzzle stays in view before its box is shown.
inline constexpr Millis kFinishedInView{1300};

/// A puzzle has just been finished, and its clip takes no more presses. Solves it at once; after
/// `kFinishedInView`, if the player is still in its view, goes to its reward and lets `box` be seen opening there.
void solveAndOpenBox(Play& play, const SkippablePuzzle& puzzle, const OpenedStateTwin& box);

} // namespace qm
