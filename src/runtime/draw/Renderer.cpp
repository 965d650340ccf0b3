/*
 * Paints a stage into a canvas, repainting just the areas that changed, and turns such a picture
 * into a PNG. A draw collects the stage's drawings, compares their footprints with those of the
 * last draw, fetches the pictures that the damaged areas need and has a Painter repaint each area.
 * Canvas, revision, footprints and Cairo target carry over from one draw to the next, so the
 * caller must leave the canvas's pixels alone between draws or call `invalidate`.
 */
#include "runtime/draw/Renderer.h"

#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/draw/Hash.h"
#include "runtime/draw/KeptPixels.h"
#include "runtime/draw/Painter.h"
#include "runtime/draw/PictureCache.h"
#include "runtime/draw/TextLayout.h"

#include <png.h>

#include <algorithm>
#include <numeric>
#include <span>

namespace qm {
namespace {

// Borrows the canvas's memory without copying it, so the pixels must outlive the bitmap.
Bitmap bitmapOver(const Canvas& canvas) {
    return Bitmap(cairo_image_surface_create_for_data(static_cast<unsigned char*>(canvas.pixels), CAIRO_FORMAT_RGB24,
                                                      canvas.width, canvas.height, canvas.stride));
}

// Goes down into the parts of a drawing of any kind, so pictures inside a group are found too. One
// shown twice is listed twice.
void addPictures(std::span<const Drawing> drawings, std::vector<PictureCache::Wanted>& pictures) {
    for (const Drawing& drawing : drawings) {
        if (const PictureArt* art = drawing.kind == Drawing::Kind::Picture ? drawing.clip->picture() : nullptr) {
            pictures.push_back({drawing.clip->sharedBundle(), art->picture});
        }
        addPictures(drawing.parts, pictures);
    }
}

/// The same for the same pixels in an area.
std::size_t contentOf(const Rect& area, const std::vector<Footprint>& footprints) {
    std::size_t content = hashOf(area);
    for (const Footprint& footprint : footprints) {
        if (footprint.bounds.overlaps(area)) {
            content = hashOf(content, footprint.signature);
        }
    }
    return content;
}

} // namespace

// Bitmap and context are replaced together, as the context draws into that very bitmap.
struct Renderer::Target {
    Bitmap bitmap;
    Context context;
};

Renderer::Renderer(Stage& stage, bool drawsOnce)
    : stage_(stage), drawsOnce_(drawsOnce), kept_(std::make_unique<KeptPixels>()) {}
// Defined here, where `Target` and `KeptPixels` are complete types that the `unique_ptr` members
// can delete.
Renderer::~Renderer() = default;

std::vector<PixelRect> Renderer::draw(const Canvas& canvas) {
    // Both exchanges run before any return, so each call is compared with the one just before it.
    // After `invalidate` the remembered canvas is empty and equals none that has a size, which
    // forces a full repaint.
    const bool sameCanvas = std::exchange(canvas_, canvas) == canvas;
    const bool sameStage = std::exchange(revision_, stage_.revision()) == stage_.revision();
    if ((sameCanvas && sameStage) || canvas.width <= 0 || canvas.height <= 0) {
        return {};
    }
    const Point scale{canvas.width / kStageWidth, canvas.height / kStageHeight};
    stage_.pictures().setScale(scale);

    collected_ = collectDrawings(stage_, scale, drawsOnce_ ? nullptr : &collected_);
    const std::vector<Drawing>& drawings = collected_.drawings;
    std::vector<Footprint> footprints;
    footprints.reserve(drawings.size());
    for (const Drawing& drawing : drawings) {
        footprints.push_back(drawing.footprint);
    }
    const std::vector<Rect> damage = sameCanvas ? damageBetween(drawn_, footprints)
                                                : std::vector{Rect{0, 0, double(canvas.width), double(canvas.height)}};
    // `drawn_` moves on even when nothing is damaged; the old footprints are still needed to tell
    // what each area showed.
    const std::vector<Footprint> before = std::exchange(drawn_, std::move(footprints));
    if (damage.empty()) {
        return {};
    }

    // Areas adding up to half the canvas count as a new scene: on 1600 by 960 that is 768000
    // pixels, such as one area of 800 by 960.
    const bool newScene = std::accumulate(damage.begin(), damage.end(), 0.0, [](double sum, const Rect& area) {
                              return sum + area.width * area.height;
                          }) >= double(canvas.width) * canvas.height / 2;
    if (newScene) {
        // Most likely: what changed in the last one, frame by frame, makes room for its pictures.
        kept_->changes.clear();
    }

    // What a new scene shows is decoded side by side; a frame of a room at rest needs the few it repaints.
    std::vector<PictureCache::Wanted> pictures;
    for (const Drawing& drawing : drawings) {
        if (std::ranges::any_of(damage, [&](const Rect& area) { return drawing.footprint.bounds.overlaps(area); })) {
            addPictures(std::span(&drawing, 1), pictures);
        }
    }
    stage_.pictures().prefetch(pictures);

    // A context that has failed once draws nothing more: a new one is made.
    if (!sameCanvas || !target_ || cairo_status(target_->context.get()) != CAIRO_STATUS_SUCCESS) {
        Bitmap bitmap = bitmapOver(canvas);
        Context context = bitmap.context();
        target_ = std::make_unique<Target>(std::move(bitmap), std::move(context));
    }
    Painter painter(target_->context.get(), stage_.pictures(), scale, kept_.get());
    std::vector<PixelRect> changed;
    for (const Rect& area : damage) {
        // The canvas shows what was drawn before, unless it is a new one.
        painter.repaint(drawings, area, sameCanvas ? hashOf(contentOf(area, before), contentOf(area, drawn_)) : 0);
        changed.push_back({int(area.x), int(area.y), int(area.width), int(area.height)});
    }
    // Cairo may hold drawing back, and the caller reads the canvas's memory directly.
    cairo_surface_flush(target_->bitmap.get());
    if (newScene) {
        // The pictures of the last one are let go.
        pictures.clear();
        // Collected again from all drawings: the earlier list has just those in damaged areas, and
        // `keepOnly` needs the ones that stayed still as well.
        addPictures(drawings, pictures);
        stage_.pictures().keepOnly(pictures);
    }
    return changed;
}

void prepareAhead(Stage& stage, const Clip& clip) {
    const Point scale = stage.pictures().scale();
    std::vector<PictureCache::Wanted> pictures;
    // A lambda cannot name itself, so it is handed to itself for the recursion.
    const auto prepare = [&](const Clip& held, const auto& prepareHeld) -> void {
        if (const PictureArt* art = held.picture()) {
            pictures.push_back({held.sharedBundle(), art->picture});
        }
        if (const TextField* field = held.textField()) {
            // At the size that it is drawn.
            field->layout()->bitmap(TextLayout::scaleUnder(Matrix::scaling(scale.x, scale.y) * held.stageMatrix()));
        }
        for (const ClipPtr& child : held.children()) {
            prepareHeld(*child, prepareHeld);
        }
    };
    prepare(clip, prepare);
    stage.pictures().fetchAhead(pictures);
}

Screenshot::Screenshot(Stage& stage, int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height)) {
    // The renderer is gone at the end of this statement, so its view of `pixels_` never outlives
    // them. A row is four bytes to a pixel.
    Renderer(stage, true).draw({pixels_.data(), width, height, 4 * width});
}

std::uint32_t Screenshot::pixel(int x, int y) const {
    // `x` must be below the width: one past it reads the next row, and only an index past the last
    // pixel throws.
    return pixels_.at(std::size_t(y) * std::size_t(width_) + std::size_t(x)) & 0xffffff;
}

bool Screenshot::savePng(const std::filesystem::path& file) const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(width_);
    png.height = png_uint_32(height_);
    png.format = PNG_FORMAT_RGB;
    png.flags = PNG_IMAGE_FLAG_FAST;
    std::vector<std::uint8_t> rgb;
    rgb.reserve(3 * pixels_.size());
    for (const std::uint32_t pixel : pixels_) {
        // Drops the unused top byte and fixes the order whatever the machine's: 0xXX336699 becomes
        // 33, 66, 99.
        rgb.insert(rgb.end(), {std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel)});
    }
    return png_image_write_to_file(&png, file.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

} // namespace qm
