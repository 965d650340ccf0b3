#pragma once

#include "runtime/draw/Cairo.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

namespace qm {

/// What changed in a patch of an opaque canvas from one frame of a loop to the next, row by row: the wheels of a
/// clock, turning, change along the edges of their teeth and spokes only.
class Changes {
public:
    /// Between what an area held before, and what the canvas holds there now; none when they would take more than
    /// `most` bytes.
    static std::optional<Changes> between(const Bitmap& before, cairo_surface_t* canvas, int left, int top,
                                          std::size_t most = SIZE_MAX);
    /// Makes the area that held what came before this change hold what came after it.
    void applyTo(cairo_surface_t* canvas, int left, int top) const;

    std::size_t byteCount() const { return words_.capacity() * sizeof(std::uint32_t); }

private:
    /// Stretches of changed pixels along the rows of the area, each its row and column in the area, its length, and
    /// its pixels: one block of memory, given back whole when it goes.
    std::vector<std::uint32_t> words_;
};

/// Pixels drawn once and kept for when the same are wanted again, up to a fixed amount of memory: a picture turned,
/// scaled or masked in each of its poses, a patch of the canvas as each frame of a loop left it, or what changed in it
/// from one frame to the next. A swinging pendulum or a twinkling glint comes back to the same few of each.
template <class Pixels>
class KeptLoops {
public:
    explicit KeptLoops(std::size_t budget) : budget_(budget) {}

    /// `key` is the same for the same pixels in the same place; they take about `bytes` until they have been kept once,
    /// and come round with the others of `loop`, such as the poses of one clip. Null when they are not kept.
    const Pixels* find(std::size_t key, const void* loop, std::size_t bytes);
    const Pixels& keep(std::size_t key, Pixels pixels);
    /// Keeps pixels seen for the first time, as each patch of a loop's first round, until what comes round wants the
    /// room: they take only room that nothing else kept needs, and go before anything that has been found again.
    /// `make` is only called, and the pixels only kept, when there is that room for `bytes` of them.
    template <class Make>
    const Pixels* keepOnTrial(std::size_t key, std::size_t bytes, Make&& make) {
        return roomOnTrial(bytes) ? &keepAs(key, make(), false) : nullptr;
    }
    /// Whether the pixels that `find` was last asked for, and did not have, are worth keeping. They are not when they
    /// were not asked for before, among the last few thousand, as a dragged piece at each step; nor when their loop
    /// has asked for more than the cache holds since they last came round, so that they would be gone before they
    /// came round again.
    bool worthKeeping(std::size_t key) const { return key == lastAsked_ && lastComesRound_; }
    /// Whether `find` was last asked for these pixels, and had not been asked for them before.
    bool firstAsked(std::size_t key) const { return key == lastAsked_ && lastFirst_; }
    /// Lets go of all that is kept; what comes round is still known.
    void clear();

private:
    struct Entry {
        std::size_t key;
        Pixels pixels;
        bool foundAgain;
    };

    bool roomOnTrial(std::size_t bytes);
    const Pixels& keepAs(std::size_t key, Pixels pixels, bool foundAgain);
    void forget(typename std::list<Entry>::iterator entry);

    std::size_t budget_;
    std::list<Entry> entries_; ///< Most recently used first.
    std::list<Entry> onTrial_; ///< Not found again since they were kept; most recently kept first.
    std::unordered_map<std::size_t, typename std::list<Entry>::iterator> byKey_;
    std::size_t bytes_ = 0;
    std::size_t bytesOnTrial_ = 0;
    /// The bytes that each loop has asked for so far, and where its count stood when each key was last asked for.
    std::unordered_map<const void*, std::uint64_t> askedOfLoop_;
    struct Sight {
        std::uint64_t asked = 0;
        std::size_t bytes = 0; ///< What the key's pixels took when last kept; 0 until then.
    };
    std::unordered_map<std::size_t, Sight> seen_;
    std::deque<std::size_t> seenInOrder_;
    std::size_t lastAsked_ = 0;
    bool lastComesRound_ = false;
    bool lastFirst_ = false;
};

extern template class KeptLoops<Bitmap>;
extern template class KeptLoops<Changes>;

struct KeptPixels {
    /// The largest pose or patch worth keeping whole, in pixels: what moves at rest is small.
    static constexpr double kLargest = 320 * 320;
    /// The largest patch whose changes are kept, in pixels: a corner of the screen. Those of a patch small enough to
    /// keep whole are not.
    static constexpr double kLargestChanging = 640 * 640;
    /// The most that what changed in such a patch may take, as a share of the patch, to be kept before it is known
    /// to come round.
    static constexpr double kFewChanges = 0.25;

    /// Some hundred poses and patches of the small things that move in a room.
    KeptLoops<Bitmap> whole{std::size_t{8} << 20};
    /// What changed in the larger patches of a loop, as the clockwork at the start. Let go of when the scene changes.
    KeptLoops<Changes> changes{std::size_t{32} << 20};
};

} // namespace qm
