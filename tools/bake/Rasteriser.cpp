#include "bake/Rasteriser.h"

#include "bake/Pixels.h"
#include "runtime/bundle/BundleLimits.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

namespace qm::bake {
namespace {

/// Raise this after a change here or in the encoders, so that cached pictures are made again.
constexpr int kRevision = 2;

/// Pixels of a picture to one of its probe, at least, and the probe's longest side.
constexpr double kProbeStep = 6;
constexpr double kProbeSide = 640;

/// How far beyond the shapes the probe first looks for what filters spill, and how far at most.
constexpr double kLikelySpill = 160;
constexpr double kFarthestSpill = 2560;

using Document = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;

void check(GError* error) {
    if (error != nullptr) {
        const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free);
        throw MarkupError(fmt::format("librsvg: {}", error->message));
    }
}

/// The part `area` of the drawing, on a canvas of that size.
Document frame(const std::string& svg, const Rect& area, const RsvgRectangle& canvas) {
    const std::string text = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                                         R"(viewBox="{} {} {} {}" preserveAspectRatio="none" )"
                                         R"(font-family="Noto Serif">{}</svg>)",
                                         canvas.width, canvas.height, area.x, area.y, area.width, area.height, svg);
    GError* error = nullptr;
    Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                      g_object_unref);
    check(error);
    return document;
}

/// Around the shapes, knowing nothing of filters and clipping.
Rect shapeBox(const std::string& svg) {
    const RsvgRectangle canvas{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(frame(svg, {0, 0, 1, 1}, canvas).get(), nullptr, &canvas, &ink, nullptr, &error);
    check(error);
    return {ink.x, ink.y, ink.width, ink.height};
}

struct Rendering {
    Bitmap bitmap;
    Matrix toRecipe;
};

/// One pixel for every `step` of the recipe's.
Rendering render(const std::string& svg, const Rect& area, double step) {
    const RsvgRectangle canvas{0, 0, std::ceil(area.width / step), std::ceil(area.height / step)};
    Bitmap bitmap = blankBitmap(canvas.width, canvas.height);
    GError* error = nullptr;
    rsvg_handle_render_document(frame(svg, area, canvas).get(), bitmap.context().get(), &canvas, &error);
    check(error);
    return {std::move(bitmap), {area.width / canvas.width, 0, 0, area.height / canvas.height, area.x, area.y}};
}

/// How far `box` reaches out of `bounds`.
double overhang(const Rect& box, const Rect& bounds) {
    return std::max(
        {0.0, bounds.x - box.x, bounds.y - box.y, box.right() - bounds.right(), box.bottom() - bounds.bottom()});
}

/// Every filter costs in proportion to the canvas, so a coarse probe first finds how small that can be.
Rect canvasFor(const Recipe& recipe) {
    const auto allowed = [&](const Rect& box) {
        // Rounding errors in the crop must not add a blank row, which would cost a room its opacity.
        return wholePixels(recipe.crop ? box.intersected(recipe.crop->grown(-1e-4)) : box);
    };
    const Rect shapes = shapeBox(recipe.svg);
    for (double reach = kLikelySpill; !shapes.empty() && !allowed(shapes.grown(reach)).empty(); reach *= 2) {
        const Rect area = allowed(shapes.grown(reach));
        const double step = std::max(kProbeStep, std::max(area.width, area.height) / kProbeSide);
        const Rendering probe = render(recipe.svg, area, step);
        const Rect seen = inkBox(probe.bitmap);
        // A speck can be too faint for the probe.
        const Rect ink = seen.empty() ? shapes : probe.toRecipe.map(seen);
        const double spill = overhang(ink, shapes);
        if (spill < reach - step || reach >= kFarthestSpill) {
            // A filter that shifts its ink needs the place it came from on the canvas too.
            return allowed(ink.united(ink.grown(spill).intersected(shapes.grown(spill))).grown(3 * step));
        }
    }
    return {};
}

} // namespace

Raster rasterise(const Recipe& recipe) {
    const Rect canvas = canvasFor(recipe);
    if (canvas.empty()) {
        return {};
    }
    const double step = std::max(1.0, std::max(canvas.width, canvas.height) / (kMaxPictureSide - 1));
    const Rendering full = render(recipe.svg, canvas, step);
    const Rect ink = inkBox(full.bitmap);
    if (ink.empty()) {
        return {};
    }
    const Bitmap picture = cropped(full.bitmap, ink);
    return {full.toRecipe.map(ink), isOpaque(picture) ? encodeJpeg(picture) : encodePng(picture)};
}

std::string rasteriserVersion() {
    return fmt::format("{} librsvg {} cairo {}", kRevision, LIBRSVG_VERSION, cairo_version_string());
}

} // namespace qm::bake
