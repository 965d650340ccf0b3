#pragma once

#include "bake/Frames.h"

namespace qm::bake {

/// A pose for every frame: the first holds before `firstFrame`, and the last after the list ends.
struct Motion {
    std::vector<Pose> poses{Pose{}};
    int firstFrame = 1;

    int lastFrame() const { return firstFrame + static_cast<int>(poses.size()) - 1; }
    const Pose& at(int frame) const;

    /// The same between those frames, in as few poses as can be.
    Motion within(FrameSpan span) const;

    /// `inner` applies first.
    friend Motion operator*(const Motion& outer, const Motion& inner);
};

struct KeyedMotion {
    Motion motion;
    double largestScale = 1;
};

/// Plays `data-keys` on an element that rests in `rest`. Throws a `MarkupError` on keys that cannot be read.
KeyedMotion playKeys(std::string_view keys, const Pose& rest, Point pivot, Frames& frames);

} // namespace qm::bake
