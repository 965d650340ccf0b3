#include "runtime/draw/KeptPixels.h"

namespace qm {
namespace {

/// Some hundred poses and patches of the small things that move in a room.
constexpr std::size_t kBudget = std::size_t{8} << 20;
constexpr std::size_t kRemembered = 4096;

} // namespace

const Bitmap* KeptPixels::find(std::size_t key, const void* loop, std::size_t bytes) {
    std::uint64_t& asked = askedOfLoop_[loop];
    asked += bytes;
    const auto [seen, first] = seen_.try_emplace(key, asked);
    lastAsked_ = key;
    lastComesRound_ = !first && asked >= seen->second && asked - seen->second <= kBudget;
    seen->second = asked;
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
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->bitmap;
}

const Bitmap& KeptPixels::keep(std::size_t key, Bitmap bitmap) {
    if (const auto known = byKey_.find(key); known != byKey_.end()) {
        bytes_ -= known->second->bitmap.byteCount();
        entries_.erase(known->second);
        byKey_.erase(known);
    }
    bytes_ += bitmap.byteCount();
    entries_.push_front({key, std::move(bitmap)});
    byKey_[key] = entries_.begin();
    while (bytes_ > kBudget && entries_.size() > 1) {
        bytes_ -= entries_.back().bitmap.byteCount();
        byKey_.erase(entries_.back().key);
        entries_.pop_back();
    }
    return entries_.front().bitmap;
}

} // namespace qm
