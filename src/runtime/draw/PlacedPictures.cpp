/*
 * Keeps bitmaps by signature within a byte budget, using a list ordered by last use and a map of
 * iterators into it.
 */
#include "runtime/draw/PlacedPictures.h"

namespace qm {
namespace {

/// Some hundred poses of the small pictures that move in a room.
constexpr std::size_t kBudget = std::size_t{8} << 20;

} // namespace

const Bitmap* PlacedPictures::find(std::size_t signature) {
    const auto found = bySignature_.find(signature);
    if (found == bySignature_.end()) {
        return nullptr;
    }
    // Splicing relinks the node in place, so the iterator in the map stays valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->bitmap;
}

const Bitmap& PlacedPictures::keep(std::size_t signature, Bitmap bitmap) {
    // Left in the list, the old entry would, once evicted, erase the new one's key.
    if (const auto known = bySignature_.find(signature); known != bySignature_.end()) {
        bytes_ -= known->second->bitmap.byteCount();
        entries_.erase(known->second);
        bySignature_.erase(known);
    }
    bytes_ += bitmap.byteCount();
    entries_.push_front({signature, std::move(bitmap)});
    bySignature_[signature] = entries_.begin();
    // The newest stays even if it alone exceeds the budget, since a reference to it is returned.
    while (bytes_ > kBudget && entries_.size() > 1) {
        bytes_ -= entries_.back().bitmap.byteCount();
        bySignature_.erase(entries_.back().signature);
        entries_.pop_back();
    }
    return entries_.front().bitmap;
}

} // namespace qm
