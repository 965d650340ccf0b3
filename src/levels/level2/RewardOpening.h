#pragma once

#include "engine/Play.h"

#include <functional>

namespace qm {

/// Solves a puzzle of the fort that has just been finished in view. After `delay`, if the player is still there, goes
/// to its reward, where `opening`, a clip of the reward's scene that rests open, is seen opening from its first frame
/// with input held; `setUp`, if given, first dresses it as the puzzle was left. Without a delay, a skip or a later
/// visit, it is found open.
void solveAndOpen(Play& play, const SkippablePuzzle& puzzle, const std::string& opening, Millis delay,
                  std::function<void(Clip&)> setUp = {});

} // namespace qm
