#pragma once

#include "engine/Play.h"

namespace qm {

/// How a prop gets from one resting frame to the next.
enum class Motion {
    Locked, ///< It plays, and the level takes no input meanwhile.
    Free,   ///< It plays.
    Jump,
};

/// Takes `prop` on to `frame`, stops it there and calls `arrived`. Leaving the scene first drops the call.
/// `Motion::Locked` holds the input at once, or from the frame `locksAt` if that comes later.
void moveProp(Play& play, Clip& prop, int frame, Motion motion, Action arrived, int locksAt = 0);

} // namespace qm
