#pragma once

#include "runtime/draw/Cairo.h"

#include <cstddef>
#include <list>
#include <unordered_map>

namespace qm {

/// Pictures as they were last drawn turned, scaled or masked, on whole pixels of the canvas, up to a fixed amount of
/// memory. A swinging pendulum or a twinkling glint comes back to the same few poses, and each is drawn once.
class PlacedPictures {
public:
    /// A drawing's footprint signature, the same for the same pixels in the same place. Null when not kept.
    const Bitmap* find(std::size_t signature);
    const Bitmap& keep(std::size_t signature, Bitmap bitmap);

    /// The largest picture worth keeping, in pixels: the turned ones are small.
    static constexpr double kLargest = 320 * 320;

private:
    struct Entry {
        std::size_t signature;
        Bitmap bitmap;
    };

    std::list<Entry> entries_; ///< Most recently used first.
    std::unordered_map<std::size_t, std::list<Entry>::iterator> bySignature_;
    std::size_t bytes_ = 0;
};

} // namespace qm
