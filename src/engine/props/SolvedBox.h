#pragma once

#include "engine/Play.h"
#include "engine/props/Displays.h"

#include <functional>
#include <string>

namespace qm {

/// How long a finished puzzle stays in view before its reward is shown.
inline constexpr Millis kFinishedInView{1300};

/// A puzzle has just been finished, and its clip takes no more presses. Solves it at once; after `inView`, if the
/// player is still in its view, goes to its reward, where `opening`, a clip of the reward's scene that rests open, is
/// seen opening from its first frame with input held. `setUp`, if given, first dresses it as the puzzle was left, and
/// `opened`, if given, runs once it stands open. Finished out of view (`inView` of zero), the reward is found open.
void solveAndOpen(Play& play, const SkippablePuzzle& puzzle, const std::string& opening,
                  Millis inView = kFinishedInView, std::function<void(Clip&)> setUp = {},
                  std::function<void()> opened = {});

/// The same for a box whose opened state `box` then shows.
void solveAndOpenBox(Play& play, const SkippablePuzzle& puzzle, const OpenedStateTwin& box);

} // namespace qm
