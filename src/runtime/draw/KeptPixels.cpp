#include "runtime/draw/KeptPixels.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace qm {
namespace {

constexpr std::size_t kRemembered = 4096;
/// Unchanged pixels between two changed ones that are copied with them rather than start a run of their own.
constexpr int kBridged = 4;
/// A turned picture read between its pixels comes out a level apart here and there in each pose, even where it looks
/// the same all round. A change by no more than this in each colour is left out: no eye sees it, and it would make a
/// turning wheel change all over instead of along its edges.
constexpr int kUnseen = 1;
/// How many stretches ahead of the one being written their places in the canvas are asked for.
constexpr int kAskedAhead = 16;
/// How many rows ahead of the one being written the start of a row is asked for. After the sleep between two frames,
/// where in memory the canvas's pages lie has left the processor's caches as well, and each row of a canvas as wide as
/// the window starts a page of its own: asked for this far ahead, several pages are looked up at once, where the
/// stretches asked for above lie in one page or two.
constexpr int kRowsAskedAhead = 24;

bool looksTheSame(std::uint32_t one, std::uint32_t other) {
    if (((one ^ other) & 0xffffff) == 0) {
        return true;
    }
    for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(int(one >> shift & 0xff) - int(other >> shift & 0xff)) > kUnseen) {
            return false;
        }
    }
    return true;
}

std::uint32_t* rowOf(cairo_surface_t* surface, int y) {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                            std::ptrdiff_t{y} * cairo_image_surface_get_stride(surface));
}

} // namespace

std::optional<Changes> Changes::between(const Bitmap& before, cairo_surface_t* canvas, int left, int top,
                                        std::size_t most) {
    cairo_surface_flush(canvas);
    const std::size_t mostWords = most / sizeof(std::uint32_t);
    const int width = before.width();
    // Gathered in room for as many as there can be, and copied out at their size: grown as they are found, the
    // changes of a large patch would be moved, and fresh memory faulted in, at every doubling. A row takes at most its
    // pixels and one stretch's place and length.
    const std::size_t rowWords = std::size_t(width) + 2;
    std::vector<std::uint32_t> gathered;
    gathered.reserve(std::min(std::size_t(before.height()) * rowWords, mostWords + rowWords));
    for (int y = 0; y < before.height() && gathered.size() <= mostWords; ++y) {
        const auto* was = reinterpret_cast<const std::uint32_t*>(before.row(y));
        std::uint32_t* now = rowOf(canvas, top + y) + left;
        for (int x = 0; x < width;) {
            if (looksTheSame(was[x], now[x])) {
                // As it will be when the change is made again.
                now[x] = was[x];
                ++x;
                continue;
            }
            int end = x + 1;
            for (int unchanged = 0; end < width; ++end) {
                unchanged = looksTheSame(was[end], now[end]) ? unchanged + 1 : 0;
                if (unchanged > kBridged) {
                    end -= kBridged;
                    break;
                }
            }
            gathered.insert(gathered.end(), {std::uint32_t(y) << 16 | std::uint32_t(x), std::uint32_t(end - x)});
            gathered.insert(gathered.end(), now + x, now + end);
            x = end;
        }
    }
    cairo_surface_mark_dirty(canvas);
    if (gathered.size() > mostWords) {
        return std::nullopt;
    }
    Changes changes;
    changes.words_.assign(gathered.begin(), gathered.end());
    return changes;
}

void Changes::applyTo(cairo_surface_t* canvas, int left, int top) const {
    cairo_surface_flush(canvas);
    unsigned char* const rows = cairo_image_surface_get_data(canvas);
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(canvas);
    const auto placeOf = [&](std::size_t at) {
        return reinterpret_cast<std::uint32_t*>(rows + (top + std::ptrdiff_t(words_[at] >> 16)) * stride) + left +
               (words_[at] & 0xffff);
    };
    const auto next = [&](std::size_t at) { return at + 2 + words_[at + 1]; };
    // The stretches lie all over the canvas, which is seldom still in the cache when the next frame comes: asking for
    // their places some way ahead of the one being written lets the waits for memory overlap.
    std::size_t asked = 0;
    for (int stretch = 0; stretch < kAskedAhead && asked < words_.size(); ++stretch, asked = next(asked)) {
        __builtin_prefetch(placeOf(asked), 1);
    }
    const int rowsBelow = cairo_image_surface_get_height(canvas) - top;
    int rowAsked = -1;
    for (std::size_t at = 0; at < words_.size(); at = next(at)) {
        for (const int until = std::min(int(words_[at] >> 16) + kRowsAskedAhead, rowsBelow - 1); rowAsked < until;) {
            __builtin_prefetch(rows + (top + std::ptrdiff_t{++rowAsked}) * stride + std::ptrdiff_t{left} * 4, 1);
        }
        if (asked < words_.size()) {
            __builtin_prefetch(placeOf(asked), 1);
            asked = next(asked);
        }
        std::memcpy(placeOf(at), &words_[at + 2], words_[at + 1] * sizeof(std::uint32_t));
    }
    cairo_surface_mark_dirty(canvas);
}

template <class Pixels>
const Pixels* KeptLoops<Pixels>::find(std::size_t key, const void* loop, std::size_t bytes) {
    std::uint64_t& asked = askedOfLoop_[loop];
    const auto [seen, first] = seen_.try_emplace(key, Sight{asked, 0});
    asked += seen->second.bytes ? seen->second.bytes : bytes;
    lastAsked_ = key;
    lastFirst_ = first;
    lastComesRound_ = !first && asked >= seen->second.asked && asked - seen->second.asked <= budget_;
    seen->second.asked = asked;
    if (first) {
        seenInOrder_.push_back(key);
        if (seenInOrder_.size() > kRemembered) {
            seen_.erase(seenInOrder_.front());
            seenInOrder_.pop_front();
        }
        if (askedOfLoop_.size() > kRemembered) {
            // Mostly clips that are gone; the counts of the others start again.
            askedOfLoop_.clear();
        }
    }

    const auto found = byKey_.find(key);
    if (found == byKey_.end()) {
        return nullptr;
    }
    Entry& entry = *found->second;
    entries_.splice(entries_.begin(), entry.foundAgain ? entries_ : onTrial_, found->second);
    bytesOnTrial_ -= entry.foundAgain ? 0 : entry.pixels.byteCount();
    entry.foundAgain = true;
    return &entry.pixels;
}

template <class Pixels>
const Pixels& KeptLoops<Pixels>::keep(std::size_t key, Pixels pixels) {
    const Pixels& kept = keepAs(key, std::move(pixels), true);
    while (bytes_ > budget_ && !onTrial_.empty()) {
        forget(std::prev(onTrial_.end()));
    }
    while (bytes_ > budget_ && entries_.size() > 1) {
        forget(std::prev(entries_.end()));
    }
    return kept;
}

template <class Pixels>
bool KeptLoops<Pixels>::roomOnTrial(std::size_t bytes) {
    if (bytes_ - bytesOnTrial_ + bytes > budget_) {
        return false;
    }
    while (bytes_ + bytes > budget_) {
        forget(std::prev(onTrial_.end()));
    }
    return true;
}

template <class Pixels>
const Pixels& KeptLoops<Pixels>::keepAs(std::size_t key, Pixels pixels, bool foundAgain) {
    if (const auto known = byKey_.find(key); known != byKey_.end()) {
        forget(known->second);
    }
    if (const auto seen = seen_.find(key); seen != seen_.end()) {
        seen->second.bytes = pixels.byteCount();
    }
    bytes_ += pixels.byteCount();
    bytesOnTrial_ += foundAgain ? 0 : pixels.byteCount();
    std::list<Entry>& list = foundAgain ? entries_ : onTrial_;
    list.push_front({key, std::move(pixels), foundAgain});
    byKey_[key] = list.begin();
    return list.front().pixels;
}

template <class Pixels>
void KeptLoops<Pixels>::forget(typename std::list<Entry>::iterator entry) {
    bytes_ -= entry->pixels.byteCount();
    bytesOnTrial_ -= entry->foundAgain ? 0 : entry->pixels.byteCount();
    byKey_.erase(entry->key);
    (entry->foundAgain ? entries_ : onTrial_).erase(entry);
}

template <class Pixels>
void KeptLoops<Pixels>::clear() {
    entries_.clear();
    onTrial_.clear();
    byKey_.clear();
    bytes_ = 0;
    bytesOnTrial_ = 0;
}

template class KeptLoops<Bitmap>;
template class KeptLoops<Changes>;

} // namespace qm
