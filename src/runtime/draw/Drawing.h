#pragma once

#include "runtime/Clip.h"

namespace qm {

/// What is left of a drawing once it has been drawn: enough to tell, next time, whether it has changed.
struct Footprint {
    std::size_t signature = 0; ///< Equal for drawings that put the same pixels in the same place.
    Rect bounds;               ///< In whole pixels.
};

/// One thing to paint, with all that its ancestors do to it worked in. Valid until the stage changes.
struct Drawing {
    enum class Kind { Picture, Text, Caret, Glowing };

    struct PlacedMask {
        Mask mask;
        Matrix matrix;
    };

    Kind kind = Kind::Picture;
    const Clip* clip = nullptr;
    Matrix matrix; ///< From the clip's coordinates to pixels.
    double alpha = 1;
    bool lit = false;
    std::vector<PlacedMask> masks;
    std::vector<Drawing> parts; ///< What glows.
    Footprint footprint;
    Rect covers; ///< The pixels in which it hides whatever lies beneath.
};

/// The drawings of one pass over the stage, and what they owe to more than the clips themselves.
struct CollectedDrawings {
    std::vector<Drawing> drawings;
    std::uint64_t pass = 0;
    std::uint64_t revision = 0;   ///< The stage's, at the pass.
    std::size_t surroundings = 0; ///< The scale, the language and the pointer's lit, dipped and focused clips.
};

/// Everything that shows on a canvas of `scale` pixels to a unit, back to front. What has not changed since `last`
/// is moved over from it instead of being walked again, which leaves `last` to be thrown away. Without `last`, the pass
/// leaves no mark on the clips, so that a picture taken now and then does not spoil the passes of the renderer that
/// draws every frame.
CollectedDrawings collectDrawings(const Stage& stage, Point scale, CollectedDrawings* last = nullptr);

/// The boxes, apart from each other, in which two lists of drawings differ.
std::vector<Rect> damageBetween(const std::vector<Footprint>& before, const std::vector<Footprint>& after);

} // namespace qm
