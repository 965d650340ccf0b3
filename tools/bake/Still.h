#pragma once

#include "bake/Disk.h"
#include "bake/Problems.h"
#include "runtime/bundle/BundleContents.h"

namespace qm::bake {

struct StillOptions {
    std::string frame = "1";                       ///< A number or a label.
    std::map<std::string, std::string> clipFrames; ///< Named clips to show, even if hidden, and on which frame.
    double scale = kBakeScale;
    std::optional<std::uint32_t> background;
    bool hits = false; ///< Tints tap areas, and outlines text boxes and instances of other bundles' classes.
};

/// One frame of the first timeline, within `box`, as a PNG: an artist's preview, which needs no game to be built.
/// Throws a `MarkupError` when asked for a frame that is not there.
std::string drawStill(const BundleContents& contents, const Rect& box, const StillOptions& options);

} // namespace qm::bake
