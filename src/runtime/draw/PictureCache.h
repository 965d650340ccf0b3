#pragma once

#include "runtime/Geometry.h"

#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <unordered_map>

namespace qm {

class Bitmap;
class Bundle;
struct PictureFile;

/// Decoded pictures, already scaled to the window, up to a fixed amount of memory; the least recently used go first.
class PictureCache {
public:
    PictureCache();
    ~PictureCache();

    /// Pixels to a stage unit, across and down. A change empties the cache.
    void setScale(Point scale);
    Point scale() const { return scale_; }

    /// Empty for a damaged picture. Valid until the next call.
    const Bitmap& bitmap(const std::shared_ptr<const Bundle>& bundle, int picture);

    struct Wanted {
        std::shared_ptr<const Bundle> bundle;
        int picture = 0;
    };
    /// Decodes those that are not yet here side by side, so that a new scene waits for its largest picture only.
    void prefetch(std::span<const Wanted> pictures) { decode(pictures, false); }
    /// The same, for what will show soon, as the posters that slide into a carousel's window one by one: one that has
    /// not been drawn by then stays through the next `keepOnly`.
    void fetchAhead(std::span<const Wanted> pictures) { decode(pictures, true); }

    /// Whether it is decoded and kept.
    bool holds(const Wanted& picture) const;

    /// From 0 to 1, at a point given as a share of the picture's width and height.
    double alphaAt(const std::shared_ptr<const Bundle>& bundle, int picture, Point share);

    /// Frees the pictures of bundles that are gone.
    void dropUnloaded();
    /// Frees all pictures but these, which are the ones that show, and those fetched for what comes soon.
    void keepOnly(std::span<const Wanted> pictures);
    void clear();

private:
    struct Entry;

    void decode(std::span<const Wanted> pictures, bool ahead);
    /// What a picture takes once decoded at this scale.
    std::size_t bytesOf(const PictureFile& file) const;
    /// Drops the least recently used until `bytes` more fit.
    void makeRoom(std::size_t bytes);
    const Bitmap& insert(std::uint64_t id, const std::shared_ptr<const Bundle>& bundle, Bitmap bitmap,
                         bool ahead = false);
    void drop(std::list<Entry>::iterator entry);

    Point scale_{kBakeScale, kBakeScale};
    std::list<Entry> entries_; ///< Most recently used first.
    std::unordered_map<std::uint64_t, std::list<Entry>::iterator> byId_;
    std::size_t bytes_ = 0;
};

} // namespace qm
