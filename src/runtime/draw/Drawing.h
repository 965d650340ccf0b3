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

/// Everything that shows on a canvas of `scale` pixels to a unit, back to front.
std::vector<Drawing> collectDrawings(const Stage& stage, Point scale);

/// The boxes, apart from each other, in which two lists of drawings differ.
std::vector<Rect> damageBetween(const std::vector<Footprint>& before, const std::vector<Footprint>& after);

} // namespace qm
