#include "runtime/draw/Halo.h"

namespace qm {
namespace {

/// Replaces each of `count` values, `step` apart, by the mean of those within `radius`; beyond the ends lies 0.
void blurLine(std::uint8_t* values, int count, std::ptrdiff_t step, int radius, std::vector<int>& sums) {
    sums.resize(std::size_t(count) + 1);
    for (int i = 0; i < count; ++i) {
        sums[std::size_t(i) + 1] = sums[std::size_t(i)] + values[i * step];
    }
    const float share = 1.0F / float(2 * radius + 1);
    for (int i = 0; i < count; ++i) {
        const int sum = sums[std::size_t(std::min(count, i + radius + 1))] - sums[std::size_t(std::max(0, i - radius))];
        values[i * step] = std::uint8_t(float(sum) * share + 0.5F);
    }
}

} // namespace

void addHalo(const Bitmap& image, const Glow& glow, double pixelsPerUnit) {
    const int width = image.width();
    const int height = image.height();
    const Bitmap halo(CAIRO_FORMAT_A8, width, height);
    if (image.byteCount() == 0 || !halo) {
        return;
    }
    {
        const Context copy = halo.context();
        cairo_set_source_surface(copy.get(), image.get(), 0, 0);
        cairo_paint(copy.get());
    }
    cairo_surface_flush(halo.get());

    // Two box blurs are round enough for light.
    const int radius = std::max(1, int(std::lround(glow.blur * pixelsPerUnit / 3)));
    std::vector<int> sums;
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < height; ++y) {
            blurLine(halo.row(y), width, 1, radius, sums);
        }
        for (int x = 0; x < width; ++x) {
            blurLine(halo.row(0) + x, height, halo.stride(), radius, sums);
        }
    }
    for (std::uint8_t& value : std::span(halo.row(0), halo.byteCount())) {
        value = std::uint8_t(std::min(255.0, (glow.inner ? 255 - value : value) * glow.strength));
    }
    cairo_surface_mark_dirty(halo.get());

    const Context context = image.context();
    cairo_set_operator(context.get(), glow.inner ? CAIRO_OPERATOR_ATOP : CAIRO_OPERATOR_DEST_OVER);
    setColour(context.get(), glow.colour, glow.alpha);
    cairo_mask_surface(context.get(), halo.get(), 0, 0);
}

} // namespace qm
