#pragma once

#include "engine/props/Motion.h"
#include "engine/props/PickupProp.h"

namespace qm {

/// A combination lock. Its clip holds the dials `q1`, `q2` ..., whose frames are their positions; it is shut on frame
/// 1, opens from frame 2 on and is open on its last. The dials start at 1 on every visit.
struct DialLock {
    /// When the opening hides the hint and removes the clue items.
    enum class Tidy { AtStart, AtEnd };

    std::string clip;
    std::string button = "lock1"; ///< In the scene, beside the clip. Tries the code; frame 1 shut, frame 2 open.
    std::vector<int> code;
    When needs; ///< The clue has been seen. Before that not even the right code opens the lock.
    Flag solved;
    std::vector<Item> removes;
    PickupProp offers;
    int hint = 0; ///< Shown from when the clue has been seen until the lock opens.
    Tidy tidy = Tidy::AtEnd;
    Motion motion = Motion::Locked;
    int locksAt = 2;               ///< The frame from which a `Motion::Locked` opening holds the input.
    bool stuckWithoutClue = false; ///< The dials do not even turn until `needs` holds.

    void operator()(Play& play) const;
};

} // namespace qm
