#include "runtime/draw/PictureCache.h"

#include "runtime/bundle/Bundle.h"
#include "runtime/draw/Decode.h"

#include "platform/MappedFile.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <unordered_set>
#include <utility>

namespace qm {
namespace {

/// The cache holds this many stages' worth of pixels at the art's own size: enough for the deepest pile of panels to
/// redraw from it. In a larger window the same memory holds fewer, but never fewer than the least.
constexpr double kStagesCached = 6;
constexpr double kLeastStagesCached = 2;
/// At most this many threads decode the pictures of one new scene, the drawing thread among them.
constexpr std::size_t kDecoders = 4;

Bitmap rescaled(const Bitmap& source, int width, int height) {
    Bitmap scaled(cairo_image_surface_get_format(source.get()), width, height);
    const double across = double(width) / source.width();
    const double down = double(height) / source.height();
    const Context context = scaled.context();
    cairo_scale(context.get(), across, down);
    cairo_set_source_surface(context.get(), source.get(), 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(context.get());
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    // The better filter is several times slower, and only below half size can the difference be seen.
    cairo_pattern_set_filter(pattern, std::min(across, down) < 0.5 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
    cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(context.get());
    return scaled;
}

Bitmap load(const Bundle& bundle, const PictureFile& file, Point scale) {
    Bitmap bitmap = decode(file);
    // The encoded picture, if it lies in a mapped file, is read from the disk again the next time it is decoded.
    releasePages(file.bytes);
    if (!bitmap) {
        std::fprintf(stderr, "quillmark: a picture of \"%s\" is damaged\n", bundle.name().c_str());
        return {};
    }
    const int width = std::max(1, int(std::lround(file.width * scale.x / kBakeScale)));
    const int height = std::max(1, int(std::lround(file.height * scale.y / kBakeScale)));
    return width == file.width && height == file.height ? std::move(bitmap) : rescaled(bitmap, width, height);
}

} // namespace

struct PictureCache::Entry {
    std::uint64_t id;
    std::weak_ptr<const Bundle> bundle;
    Bitmap bitmap;
    bool ahead = false; ///< Fetched, and not yet drawn.
};

PictureCache::PictureCache() = default;
PictureCache::~PictureCache() = default;

void PictureCache::setScale(Point scale) {
    if (std::exchange(scale_, scale) != scale) {
        clear();
    }
}

const Bitmap& PictureCache::bitmap(const std::shared_ptr<const Bundle>& bundle, int picture) {
    const PictureFile& file = bundle->picture(picture);
    if (const auto known = byId_.find(file.id); known != byId_.end()) {
        entries_.splice(entries_.begin(), entries_, known->second);
        known->second->ahead = false;
        return known->second->bitmap;
    }
    // Room is made first, so that the new picture can take the memory of the old.
    makeRoom(bytesOf(file));
    return insert(file.id, bundle, load(*bundle, file, scale_));
}

void PictureCache::decode(std::span<const Wanted> pictures, bool ahead) {
    struct Pending {
        const Wanted* wanted;
        const PictureFile* file;
        Bitmap bitmap;
    };
    std::vector<Pending> pending;
    std::unordered_set<std::uint64_t> seen;
    std::size_t bytes = 0;
    for (const Wanted& wanted : pictures) {
        const PictureFile& file = wanted.bundle->picture(wanted.picture);
        if (const auto known = byId_.find(file.id); known != byId_.end()) {
            entries_.splice(entries_.begin(), entries_, known->second);
            known->second->ahead |= ahead;
        } else if (seen.insert(file.id).second) {
            pending.push_back({&wanted, &file, {}});
            bytes += bytesOf(file);
        }
    }
    // A single one for a frame is decoded when it is drawn, if it is: one that an opaque picture covers is not.
    if (pending.size() < (ahead ? 1 : 2)) {
        return;
    }
    // The last scene's pictures that the new one does not show make room before the new ones are decoded, not after.
    makeRoom(bytes);
    std::atomic<std::size_t> next = 0;
    const auto decodeSome = [&] {
        for (std::size_t index = next++; index < pending.size(); index = next++) {
            pending[index].bitmap = load(*pending[index].wanted->bundle, *pending[index].file, scale_);
        }
    };
    {
        const std::size_t helpers =
            std::min({kDecoders, pending.size(), std::size_t(std::thread::hardware_concurrency())});
        std::vector<std::jthread> decoders;
        for (std::size_t helper = 1; helper < helpers; ++helper) {
            decoders.emplace_back(decodeSome);
        }
        decodeSome();
    }
    for (Pending& done : pending) {
        insert(done.file->id, done.wanted->bundle, std::move(done.bitmap), ahead);
    }
}

const Bitmap& PictureCache::insert(std::uint64_t id, const std::shared_ptr<const Bundle>& bundle, Bitmap bitmap,
                                   bool ahead) {
    makeRoom(bitmap.byteCount());
    entries_.push_front({id, bundle, std::move(bitmap), ahead});
    byId_[id] = entries_.begin();
    bytes_ += entries_.front().bitmap.byteCount();
    return entries_.front().bitmap;
}

std::size_t PictureCache::bytesOf(const PictureFile& file) const {
    return std::size_t(4.0 * file.width * file.height * scale_.x * scale_.y / (kBakeScale * kBakeScale));
}

void PictureCache::makeRoom(std::size_t bytes) {
    const double stage = 4 * kStageWidth * kStageHeight;
    const auto budget =
        std::size_t(std::max({kStagesCached * stage * std::min(scale_.x * scale_.y, kBakeScale * kBakeScale),
                              kLeastStagesCached * stage * scale_.x * scale_.y}));
    while (!entries_.empty() && bytes_ + bytes > budget) {
        drop(std::prev(entries_.end()));
    }
}

double PictureCache::alphaAt(const std::shared_ptr<const Bundle>& bundle, int picture, Point share) {
    if (bundle->picture(picture).opaque) {
        return 1;
    }
    const Bitmap& pixels = bitmap(bundle, picture);
    if (!pixels) {
        return 0;
    }
    const int x = std::clamp(int(share.x * pixels.width()), 0, pixels.width() - 1);
    const int y = std::clamp(int(share.y * pixels.height()), 0, pixels.height() - 1);
    return pixels.row(y)[4 * x + 3] / 255.0;
}

void PictureCache::drop(std::list<Entry>::iterator entry) {
    bytes_ -= entry->bitmap.byteCount();
    byId_.erase(entry->id);
    entries_.erase(entry);
}

bool PictureCache::holds(const Wanted& picture) const {
    return byId_.contains(picture.bundle->picture(picture.picture).id);
}

void PictureCache::dropUnloaded() {
    for (auto next = entries_.begin(); next != entries_.end();) {
        if (const auto entry = next++; entry->bundle.expired()) {
            drop(entry);
        }
    }
}

void PictureCache::keepOnly(std::span<const Wanted> pictures) {
    std::unordered_set<std::uint64_t> shown;
    for (const Wanted& wanted : pictures) {
        shown.insert(wanted.bundle->picture(wanted.picture).id);
    }
    for (auto next = entries_.begin(); next != entries_.end();) {
        if (const auto entry = next++; !shown.contains(entry->id) && !std::exchange(entry->ahead, false)) {
            drop(entry);
        }
    }
}

void PictureCache::clear() {
    entries_.clear();
    byId_.clear();
    bytes_ = 0;
}

} // namespace qm
