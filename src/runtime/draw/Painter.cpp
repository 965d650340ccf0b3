#include "runtime/draw/Painter.h"

#include "runtime/TextField.h"
#include "runtime/draw/Halo.h"
#include "runtime/draw/PictureCache.h"
#include "runtime/draw/TextLayout.h"

namespace qm {
namespace {

constexpr std::uint32_t kInk = 0x0e171b;
/// How much of its own colour a button gains under the pointer.
constexpr double kLight = 0.22;

bool upright(const Matrix& m) {
    return std::abs(m.b) < 1e-6 && std::abs(m.c) < 1e-6;
}

Rect nearestPixels(const Rect& box) {
    const double left = std::round(box.x);
    const double top = std::round(box.y);
    return {left, top, std::round(box.right()) - left, std::round(box.bottom()) - top};
}

void addRectangle(cairo_t* context, const Rect& box) {
    cairo_rectangle(context, box.x, box.y, box.width, box.height);
}

} // namespace

void Painter::repaint(const std::vector<Drawing>& drawings, const Rect& area) {
    const SavedState saved(context_);
    addRectangle(context_, area);
    cairo_clip(context_);

    const auto cover = std::find_if(drawings.rbegin(), drawings.rend(), [&](const Drawing& drawing) {
        return drawing.covers.grown(1e-3).intersected(area) == area;
    });
    if (cover == drawings.rend()) {
        setColour(context_, kInk);
        cairo_paint(context_);
    }
    for (auto drawing = cover == drawings.rend() ? drawings.begin() : std::prev(cover.base());
         drawing != drawings.end(); ++drawing) {
        if (drawing->footprint.bounds.overlaps(area)) {
            paint(*drawing);
        }
    }
}

void Painter::paint(const Drawing& drawing) {
    const SavedState saved(context_);
    for (const auto& mask : drawing.masks) {
        clipTo(mask);
    }
    switch (drawing.kind) {
    case Drawing::Kind::Picture:
        return paintPicture(drawing);
    case Drawing::Kind::Text:
        return paintText(drawing);
    case Drawing::Kind::Caret:
        return paintCaret(drawing);
    case Drawing::Kind::Glowing:
        return paintGlowing(drawing);
    }
}

void Painter::clipTo(const Drawing::PlacedMask& placed) {
    const auto& [box, radius] = placed.mask;
    if (radius <= 0 && upright(placed.matrix)) {
        addRectangle(context_, nearestPixels(placed.matrix.map(box)));
    } else {
        const SavedState saved(context_);
        transform(context_, placed.matrix);
        const Rect centres = box.grown(-radius);
        cairo_new_sub_path(context_);
        cairo_arc(context_, centres.right(), centres.y, radius, -M_PI_2, 0);
        cairo_arc(context_, centres.right(), centres.bottom(), radius, 0, M_PI_2);
        cairo_arc(context_, centres.x, centres.bottom(), radius, M_PI_2, M_PI);
        cairo_arc(context_, centres.x, centres.y, radius, M_PI, M_PI + M_PI_2);
        cairo_close_path(context_);
    }
    cairo_clip(context_);
}

void Painter::paintPicture(const Drawing& drawing) {
    const PictureArt& art = *drawing.clip->picture();
    if (const Bitmap& bitmap = pictures_.bitmap(drawing.clip->sharedBundle(), art.picture)) {
        const Matrix toBox{art.box.width / bitmap.width(),   0,         0,
                           art.box.height / bitmap.height(), art.box.x, art.box.y};
        paintBitmap(bitmap, drawing.matrix * toBox, drawing.alpha, drawing.lit);
    }
}

void Painter::paintText(const Drawing& drawing) {
    const TextLayout& layout = *drawing.clip->textField()->layout();
    const Matrix& m = drawing.matrix;
    const Point scale{std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
    if (const Bitmap& bitmap = layout.bitmap(scale)) {
        const Matrix toInk{1 / scale.x, 0, 0, 1 / scale.y, layout.ink().x, layout.ink().y};
        paintBitmap(bitmap, m * toInk, drawing.alpha, false);
    }
}

void Painter::paintCaret(const Drawing& drawing) {
    const TextField& field = *drawing.clip->textField();
    transform(context_, drawing.matrix);
    addRectangle(context_, field.layout()->caret());
    setColour(context_, field.art().colour, drawing.alpha);
    cairo_fill(context_);
}

void Painter::paintGlowing(const Drawing& drawing) {
    const Rect& box = drawing.footprint.bounds;
    const Bitmap image(CAIRO_FORMAT_ARGB32, int(box.width), int(box.height));
    {
        const Context context = image.context();
        cairo_translate(context.get(), -box.x, -box.y);
        Painter inner(context.get(), pictures_, scale_);
        for (const Drawing& part : drawing.parts) {
            inner.paint(part);
        }
    }
    addHalo(image, *drawing.clip->glow(), std::max(scale_.x, scale_.y));
    paintBitmap(image, Matrix::translation(box.x, box.y), drawing.alpha, false);
}

void Painter::paintBitmap(const Bitmap& bitmap, Matrix toPixels, double alpha, bool lit) {
    const Rect own{0, 0, double(bitmap.width()), double(bitmap.height())};
    const Rect target = toPixels.map(own);
    if (target.width < 0.25 || target.height < 0.25) {
        return;
    }
    const bool opaque = cairo_image_surface_get_format(bitmap.get()) == CAIRO_FORMAT_RGB24;
    const bool natural = upright(toPixels) && toPixels.a > 0 && toPixels.d > 0 &&
                         std::abs(target.width - own.width) < 0.75 && std::abs(target.height - own.height) < 0.75;
    if (natural) {
        // At its own size and on whole pixels a picture is copied, which is both sharper and far quicker.
        toPixels = Matrix::translation(std::round(target.x), std::round(target.y));
    }
    if (opaque && upright(toPixels)) {
        // Its edge pixels are drawn out to the nearest whole ones, so that tiles meet without a seam.
        addRectangle(context_, nearestPixels(target));
        cairo_clip(context_);
    }
    transform(context_, toPixels);
    cairo_set_source_surface(context_, bitmap.get(), 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(context_);
    const bool muchSmaller = std::hypot(toPixels.a, toPixels.b) < 0.45 && own.width * own.height < 256 * 256;
    cairo_pattern_set_filter(pattern, natural       ? CAIRO_FILTER_NEAREST
                                      : muchSmaller ? CAIRO_FILTER_GOOD
                                                    : CAIRO_FILTER_BILINEAR);
    if (opaque && upright(toPixels)) {
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    }
    cairo_paint_with_alpha(context_, alpha);
    if (lit) {
        cairo_set_operator(context_, CAIRO_OPERATOR_ADD);
        cairo_paint_with_alpha(context_, kLight * alpha);
    }
}

} // namespace qm
