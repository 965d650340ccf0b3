#include "bake/Rasteriser.h"

#include "bake/Surface.h"
#include "runtime/bundle/BundleLimits.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

namespace qm::bake {
namespace {

/// Raise this after a change here or in the encoders, so that cached pictures are made again.
constexpr int kRevision = 1;

/// Pixels of a picture to one of its probe, at least, and the probe's longest side.
constexpr double kProbeStep = 6;
constexpr double kProbeSide = 640;

/// How far a filter may carry ink beyond the shapes: so many pixels, and so much of their size.
constexpr double kSpillPixels = 160;
constexpr double kSpillShare = 0.25;

using Document = Owned<RsvgHandle, g_object_unref>;

void check(GError* error) {
    if (error != nullptr) {
        const Owned<GError, g_error_free> owned(error);
        throw MarkupError(fmt::format("librsvg: {}", error->message));
    }
}

Rect wholePixels(const Rect& box) {
    constexpr double kSlack = 1e-4;
    const double left = std::floor(box.x + kSlack);
    const double top = std::floor(box.y + kSlack);
    return {left, top, std::ceil(box.right() - kSlack) - left, std::ceil(box.bottom() - kSlack) - top};
}

/// The part `area` of the drawing, on a canvas of that size.
Document frame(const std::string& svg, const Rect& area, const RsvgRectangle& canvas) {
    const std::string text = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                                         R"(viewBox="{} {} {} {}" preserveAspectRatio="none" )"
                                         R"(font-family="Noto Serif">{}</svg>)",
                                         canvas.width, canvas.height, area.x, area.y, area.width, area.height, svg);
    GError* error = nullptr;
    Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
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
    Surface surface;
    Matrix toRecipe;
};

/// One pixel for every `step` of the recipe's.
Rendering render(const std::string& svg, const Rect& area, double step) {
    const RsvgRectangle canvas{0, 0, std::ceil(area.width / step), std::ceil(area.height / step)};
    const Surface surface(static_cast<int>(canvas.width), static_cast<int>(canvas.height));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    GError* error = nullptr;
    rsvg_handle_render_document(frame(svg, area, canvas).get(), cairo.get(), &canvas, &error);
    check(error);
    cairo_surface_flush(surface.get());
    return {surface, {area.width / canvas.width, 0, 0, area.height / canvas.height, area.x, area.y}};
}

/// Every filter costs in proportion to the canvas, so a coarse probe first finds how small that can be.
Rect canvasFor(const Recipe& recipe) {
    const auto cropped = [&](const Rect& box) {
        return wholePixels(recipe.crop ? box.intersected(*recipe.crop) : box);
    };
    const Rect shapes = shapeBox(recipe.svg);
    if (shapes.empty()) {
        return {};
    }
    const Rect area = cropped(shapes.grown(kSpillPixels + kSpillShare * std::max(shapes.width, shapes.height)));
    if (area.empty()) {
        return {};
    }
    const double step = std::max(kProbeStep, std::max(area.width, area.height) / kProbeSide);
    const Rendering probe = render(recipe.svg, area, step);
    const Rect ink = probe.surface.inkBox();
    // A speck can be too faint for the probe.
    return cropped((ink.empty() ? shapes : probe.toRecipe.map(ink)).grown(3 * step));
}

} // namespace

Raster rasterise(const Recipe& recipe) {
    const Rect canvas = canvasFor(recipe);
    if (canvas.empty()) {
        return {};
    }
    const double step = std::max(1.0, std::max(canvas.width, canvas.height) / (kMaxPictureSide - 1));
    const Rendering full = render(recipe.svg, canvas, step);
    const Rect ink = full.surface.inkBox();
    if (ink.empty()) {
        return {};
    }
    const Surface picture = full.surface.cropped(ink);
    return {full.toRecipe.map(ink), picture.opaque() ? picture.jpeg() : picture.png()};
}

std::string rasteriserVersion() {
    return fmt::format("{} librsvg {} cairo {}", kRevision, LIBRSVG_VERSION, cairo_version_string());
}

} // namespace qm::bake
