/*
 * Allocates, measures, crops and encodes bitmaps. The pixel tests read each row as 32-bit numbers
 * with alpha in the top byte, while cropping and PNG output are left to cairo and JPEG output to
 * libjpeg.
 */
#include "bake/Pixels.h"

#include <cstdio>
#include <span>
#include <stdexcept>

#include <jpeglib.h>

namespace qm::bake {
namespace {

constexpr int kJpegQuality = 90;

/// Filters round, so a wall that was drawn solid may come out a step or two short of it.
constexpr std::uint32_t kSolidAlpha = 250;

// Spans the width and not the stride, so padding at the end of a row is never taken for pixels.
std::span<std::uint32_t> line(const Bitmap& bitmap, int y) {
    return {reinterpret_cast<std::uint32_t*>(bitmap.row(y)), static_cast<std::size_t>(bitmap.width())};
}

cairo_status_t appendBytes(void* sink, const unsigned char* bytes, unsigned count) {
    static_cast<std::string*>(sink)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

Bitmap blankBitmap(double width, double height) {
    // Rounds up, so that a fraction of a pixel still gets a whole one: 10.2 becomes 11.
    Bitmap bitmap(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
    if (!bitmap) {
        throw std::runtime_error("a picture is too large");
    }
    return bitmap;
}

Rect inkBox(const Bitmap& bitmap) {
    const auto shows = [](std::uint32_t pixel) { return pixel >> 24 != 0; };
    Rect box;
    for (int y = 0; y < bitmap.height(); ++y) {
        const auto pixels = line(bitmap, y);
        const auto first = std::find_if(pixels.begin(), pixels.end(), shows);
        if (first != pixels.end()) {
            // `base()` turns the reverse iterator into the position just after the last pixel that
            // shows. If pixels 3 to 7 show, `first` is at 3 and `end` at 8, which gives a width of
            // 5.
            const auto end = std::find_if(pixels.rbegin(), pixels.rend(), shows).base();
            box = box.united({double(first - pixels.begin()), double(y), double(end - first), 1});
        }
    }
    return box;
}

Bitmap cropped(const Bitmap& bitmap, const Rect& box) {
    Bitmap part = blankBitmap(box.width, box.height);
    const Context context = part.context();
    // The negative offset brings the box's corner to the new bitmap's origin.
    cairo_set_source_surface(context.get(), bitmap.get(), -box.x, -box.y);
    cairo_paint(context.get());
    return part;
}

bool isOpaque(const Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height(); ++y) {
        // With alpha in the top byte, the smallest number in a row also has the lowest alpha,
        // whatever its colours. An alpha of 249 fails and 250 passes. The row must not be empty,
        // as `min` needs an element.
        if (std::ranges::min(line(bitmap, y)) >> 24 < kSolidAlpha) {
            return false;
        }
    }
    return true;
}

std::string encodePng(const Bitmap& bitmap) {
    std::string bytes;
    cairo_surface_write_to_png_stream(bitmap.get(), appendBytes, &bytes);
    return bytes;
}

std::string encodeJpeg(const Bitmap& bitmap) {
    jpeg_error_mgr errors;
    jpeg_compress_struct encoder{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = static_cast<JDIMENSION>(bitmap.width());
    encoder.image_height = static_cast<JDIMENSION>(bitmap.height());
    encoder.input_components = 4;
    // Matches the byte order of cairo's ARGB32 on a little-endian machine. The fourth byte is
    // ignored, so alpha is lost and the bitmap should be opaque.
    encoder.in_color_space = JCS_EXT_BGRX;
    // Needs the colour space set above, and resets the settings, so quality and sampling have to
    // follow it.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, kJpegQuality, TRUE);
    encoder.optimize_coding = TRUE;
    // Colour at full resolution, or thin brass lines would bleed.
    encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < bitmap.height(); ++y) {
        JSAMPROW row = bitmap.row(y);
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    // Flushes the last bytes and sets `buffer` and `size`, which must not be read before.
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // The library allocates the buffer but leaves freeing it to the caller. It is released only
    // after the returned string has copied it.
    const std::unique_ptr<unsigned char, void (*)(void*)> owned(buffer, std::free);
    return {reinterpret_cast<const char*>(buffer), size};
}

} // namespace qm::bake
