#include "runtime/draw/PictureCache.h"

#include "runtime/bundle/Bundle.h"
#include "runtime/draw/Decode.h"

#include <cstdio>
#include <utility>

namespace qm {
namespace {

/// The cache holds this many stages' worth of pixels: enough for the deepest pile of panels to redraw from it.
constexpr double kStagesCached = 6;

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
        return known->second->bitmap;
    }
    // Room is made first, so that the new picture can take the memory of the old.
    const double stageBytes = 4 * kStageWidth * scale_.x * kStageHeight * scale_.y;
    const double newBytes = 4.0 * file.width * file.height * scale_.x * scale_.y / (kBakeScale * kBakeScale);
    while (!entries_.empty() && double(bytes_) + newBytes > kStagesCached * stageBytes) {
        drop(std::prev(entries_.end()));
    }
    entries_.push_front({file.id, bundle, load(*bundle, file, scale_)});
    byId_[file.id] = entries_.begin();
    bytes_ += entries_.front().bitmap.byteCount();
    return entries_.front().bitmap;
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

void PictureCache::dropUnloaded() {
    for (auto next = entries_.begin(); next != entries_.end();) {
        if (const auto entry = next++; entry->bundle.expired()) {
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
