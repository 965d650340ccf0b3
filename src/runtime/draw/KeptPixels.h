#pragma once

#include "runtime/draw/Cairo.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <unordered_map>

namespace qm {

/// Pixels drawn once and kept for when the same are wanted again, up to a fixed amount of memory: a picture turned,
/// scaled or masked in each of its poses, and a patch of the canvas as each frame of a loop left it. A swinging
/// pendulum or a twinkling glint comes back to the same few of both.
class KeptPixels {
public:
    /// `key` is the same for the same pixels in the same place; they take `bytes`, and come round with the others of
    /// `loop`, such as the poses of one clip. Null when they are not kept.
    const Bitmap* find(std::size_t key, const void* loop, std::size_t bytes);
    const Bitmap& keep(std::size_t key, Bitmap bitmap);
    /// Whether the pixels that `find` was last asked for, and did not have, are worth keeping. They are not when they
    /// were not asked for before, among the last few thousand, as a dragged piece at each step; nor when their loop
    /// has asked for more than the cache holds since they last came round, so that they would be gone before they
    /// came round again.
    bool worthKeeping(std::size_t key) const { return key == lastAsked_ && lastComesRound_; }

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
    /// The bytes that each loop has asked for so far, and where its count stood when each key was last asked for.
    std::unordered_map<const void*, std::uint64_t> askedOfLoop_;
    std::unordered_map<std::size_t, std::uint64_t> seen_;
    std::deque<std::size_t> seenInOrder_;
    std::size_t lastAsked_ = 0;
    bool lastComesRound_ = false;
};

} // namespace qm
