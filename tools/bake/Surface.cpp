/*
 * Wraps a cairo image surface and moves its pixels to and from PNG and JPEG. Pictures flagged
 * opaque are read as JPEG and the others as PNG. Trimming and the opacity test work directly on
 * the rows, as 32-bit values with alpha in the top byte; code that writes to rows must tell cairo
 * afterwards.
 */
#include "bake/Surface.h"

#include <cstdio>
#include <cstring>
#include <span>
#include <stdexcept>

#include <jpeglib.h>

namespace qm::bake {
namespace {

constexpr int kJpegQuality = 90;

/// Filters round, so a wall that was drawn solid may come out a step or two short of it.
constexpr std::uint32_t kSolidAlpha = 250;

// cairo reports failure through a surface in an error state, not a null pointer. Ownership is
// taken before the check, so that the throw releases that surface too.
std::shared_ptr<cairo_surface_t> adopt(cairo_surface_t* surface) {
    std::shared_ptr<cairo_surface_t> owned(surface, cairo_surface_destroy);
    if (const cairo_status_t status = cairo_surface_status(surface); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
    return owned;
}

// Takes `count` bytes off the front of the view, which thus remembers the position between calls.
// Too few left is an error, not a short read.
cairo_status_t readBytes(void* source, unsigned char* into, unsigned count) {
    auto& rest = *static_cast<std::string_view*>(source);
    if (rest.size() < count) {
        return CAIRO_STATUS_READ_ERROR;
    }
    rest.remove_prefix(rest.copy(reinterpret_cast<char*>(into), count));
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t appendBytes(void* sink, const unsigned char* bytes, unsigned count) {
    static_cast<std::string*>(sink)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

Surface::Surface(int width, int height)
    : surface_(adopt(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height))) {}

// The delegated constructor makes a surface of the stated size. JPEG rows are decoded into it, so
// that size must be the JPEG's own; a PNG replaces it.
Surface::Surface(const PictureFile& picture) : Surface(picture.width, picture.height) {
    if (!picture.opaque) {
        std::string_view rest = picture.bytes;
        surface_ = adopt(cairo_image_surface_create_from_png_stream(readBytes, &rest));
        return;
    }
    jpeg_error_mgr errors;
    jpeg_decompress_struct decoder{.err = jpeg_std_error(&errors)};
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(picture.bytes.data()), picture.bytes.size());
    jpeg_read_header(&decoder, TRUE);
    // Reading the header sets a default here, so this has to come after it and before
    // decompression starts. It makes libjpeg write cairo's byte order on a little-endian machine,
    // with alpha filled in as solid.
    decoder.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&decoder);
    for (int y = 0; y < height(); ++y) {
        auto* line = reinterpret_cast<JSAMPROW>(row(y));
        jpeg_read_scanlines(&decoder, &line, 1);
    }
    jpeg_destroy_decompress(&decoder);
    cairo_surface_mark_dirty(get());
}

// The stride is in bytes and may include padding, so the offset is added before the cast to
// pixels.
std::uint32_t* Surface::row(int y) const {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(get()) +
                                            std::ptrdiff_t{y} * cairo_image_surface_get_stride(get()));
}

Rect Surface::inkBox() const {
    const auto shows = [](std::uint32_t pixel) { return pixel >> 24 != 0; };
    Rect box;
    for (int y = 0; y < height(); ++y) {
        const std::span line(row(y), static_cast<std::size_t>(width()));
        const auto first = std::find_if(line.begin(), line.end(), shows);
        if (first != line.end()) {
            // One past the last pixel that shows. If pixels 3 to 7 of row 2 show, first is at 3
            // and end at 8, which adds the box {3, 2, 5, 1}.
            const auto end = std::find_if(line.rbegin(), line.rend(), shows).base();
            box = box.united({static_cast<double>(first - line.begin()), static_cast<double>(y),
                              static_cast<double>(end - first), 1});
        }
    }
    return box;
}

// `box` must lie within the surface. Fractions are cut off, so it should be in whole pixels, as
// inkBox() gives it.
Surface Surface::cropped(const Rect& box) const {
    Surface part(static_cast<int>(box.width), static_cast<int>(box.height));
    for (int y = 0; y < part.height(); ++y) {
        std::copy_n(row(static_cast<int>(box.y) + y) + static_cast<int>(box.x), part.width(), part.row(y));
    }
    cairo_surface_mark_dirty(part.get());
    return part;
}

bool Surface::opaque() const {
    for (int y = 0; y < height(); ++y) {
        // Alpha is the top byte, so the smallest pixel value also has the smallest alpha:
        // 0xfa000000 passes with 250, 0xf9ffffff fails with 249.
        if (*std::min_element(row(y), row(y) + width()) >> 24 < kSolidAlpha) {
            return false;
        }
    }
    return true;
}

std::string Surface::png() const {
    std::string bytes;
    cairo_surface_write_to_png_stream(get(), appendBytes, &bytes);
    return bytes;
}

std::string Surface::jpeg() const {
    jpeg_error_mgr errors;
    jpeg_compress_struct encoder{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one with malloc and may replace it as it grows.
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = static_cast<JDIMENSION>(width());
    encoder.image_height = static_cast<JDIMENSION>(height());
    encoder.input_components = 4;
    encoder.in_color_space = JCS_EXT_BGRX;
    // Needs the input colour space, and resets quality, coding and sampling, so those are set
    // below it.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, kJpegQuality, TRUE);
    encoder.optimize_coding = TRUE;
    // Colour at full resolution, or thin brass lines would bleed.
    encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < height(); ++y) {
        auto* line = reinterpret_cast<JSAMPROW>(row(y));
        jpeg_write_scanlines(&encoder, &line, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // Only after finishing are the pointer and size final. The returned string copies the bytes
    // before `owned` frees them.
    const Owned<unsigned char, std::free> owned(buffer);
    return {reinterpret_cast<const char*>(buffer), size};
}

} // namespace qm::bake
