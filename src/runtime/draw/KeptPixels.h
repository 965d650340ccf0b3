#pragma once

#include "runtime/draw/Cairo.h"

#include <cstddef>
#include <deque>
#include <list>
#include <unordered_map>
#include <unordered_set>

namespace qm {

/// Pixels drawn once and kept for when the same are wanted again, up to a fixed amount of memory: a picture turned,
/// scaled or masked in each of its poses, and a patch of the canvas as each frame of a loop left it. A swinging
/// pendulum or a twinkling glint comes back to the same few of both.
class KeptPixels {
public:
    /// `key` is the same for the same pixels in the same place. Null when they are not kept.
    const Bitmap* find(std::size_t key);
    const Bitmap& keep(std::size_t key, Bitmap bitmap);
    /// Whether `key` was asked about before, among the last few thousand; it is remembered either way. What is drawn
    /// only once, as a dragged piece is at each step, is not worth keeping.
    bool seenBefore(std::size_t key);

    /// The largest patch worth keeping, in pixels: what moves at rest is small.
    static constexpr double kLargest = 320 * 320;

private:
    struct Entry {
        std::size_t key;
        Bitmap bitmap;
    };

    std::list<Entry> entries_; ///< Most recently used first.
    std::unordered_map<std::size_t, std::list<Entry>::iterator> byKey_;
    std::size_t bytes_ = 0;
    std::unordered_set<std::size_t> seen_;
    std::deque<std::size_t> seenInOrder_;
};

} // namespace qm
