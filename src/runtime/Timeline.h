#pragma once

#include "runtime/Geometry.h"
#include "runtime/Language.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// What the baker makes of an SVG: plain, immutable data that clips are built from.

namespace qm {

/// A baked picture and the box it fills in its own coordinates.
struct PictureArt {
    int picture = 0; ///< Index into the bundle's pictures.
    Rect box;
};

/// An unseen polygon that takes taps.
struct HitArea {
    std::vector<Point> outline;
};

/// A text drawn at run time.
struct TextArt {
    enum class Align { Start, Middle, End };

    std::string english;
    std::string context;
    bool literal = false;             ///< Never looked up in a catalogue.
    std::optional<Language> language; ///< Always shaped as this language.
    Rect box;
    Align align = Align::Start;
    bool top = false; ///< Starts at the top of its box instead of being centred in it.
    double size = 16;
    int weight = 400;
    bool italic = false;
    std::uint32_t colour = 0xf3e6c4;
    std::uint32_t outlineColour = 0;
    double outlineWidth = 0;
    int inputLength = 0; ///< Above 0 the player can type so many characters into it.
};

/// An instance of another timeline of the same bundle.
struct LocalClip {
    int timeline = 0;
};

/// An instance of a class that another bundle defines.
struct ForeignClip {
    std::string className;
};

struct Pose {
    Matrix matrix;
    double alpha = 1;

    friend bool operator==(const Pose&, const Pose&) = default;
};

struct FrameSpan {
    int first = 1;
    int last = 1;

    friend bool operator==(FrameSpan, FrameSpan) = default;
};

/// One child of a timeline. A named picture or hit area is a `LocalClip` around it; a named text is the text itself.
struct Placement {
    std::variant<PictureArt, HitArea, TextArt, LocalClip, ForeignClip> content;
    std::string name;
    std::vector<FrameSpan> spans; ///< Ascending, neither touching nor overlapping.
    /// One pose per frame from `firstPoseFrame` on, never empty. The first holds before them and the last after.
    std::vector<Pose> poses{Pose{}};
    int firstPoseFrame = 1;
    bool hidden = false;
    bool takesInput = true;
    bool button = false;
    bool handCursor = false;
};

/// A box with round corners outside which a clip neither shows nor takes taps.
struct Mask {
    Rect box;
    double radius = 0;

    friend bool operator==(const Mask&, const Mask&) = default;
};

struct FrameLabel {
    std::string name;
    int frame = 1;
};

struct Timeline {
    std::string className; ///< Empty for an inline clip without a class.
    int length = 1;
    bool plays = false;
    /// What the root of a class says of itself; a placement can add to it.
    bool button = false;
    bool handCursor = false;
    bool hidden = false;
    bool takesInput = true;
    std::optional<Mask> mask;
    std::vector<FrameLabel> labels;    ///< Ascending by frame.
    std::vector<Placement> placements; ///< Back to front.
};

} // namespace qm
