#include "runtime/draw/Decode.h"

#include "runtime/bundle/Bundle.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

namespace qm {
namespace {

struct JpegErrors : jpeg_error_mgr {
    std::jmp_buf escape;
};

// The library leaves by longjmp, so nothing in here may need a destructor.
bool readJpeg(std::string_view bytes, const Bitmap& bitmap) {
    JpegErrors errors;
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    errors.error_exit = [](j_common_ptr common) { std::longjmp(static_cast<JpegErrors*>(common->err)->escape, 1); };
    errors.output_message = [](j_common_ptr) {};
    if (setjmp(errors.escape) != 0) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    const bool asClaimed = int(jpeg.image_width) == bitmap.width() && int(jpeg.image_height) == bitmap.height();
    if (asClaimed) {
        jpeg.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&jpeg);
        while (jpeg.output_scanline < jpeg.output_height) {
            JSAMPROW row = bitmap.row(int(jpeg.output_scanline));
            jpeg_read_scanlines(&jpeg, &row, 1);
        }
    }
    jpeg_destroy_decompress(&jpeg);
    return asClaimed;
}

void premultiply(const Bitmap& bitmap) {
    std::uint8_t* const end = bitmap.row(bitmap.height());
    for (std::uint8_t* pixel = bitmap.row(0); pixel != end; pixel += 4) {
        if (const unsigned alpha = pixel[3]; alpha != 255) {
            for (int channel = 0; channel < 3; ++channel) {
                pixel[channel] = std::uint8_t((pixel[channel] * alpha + 127) / 255);
            }
        }
    }
}

bool readPng(std::string_view bytes, const Bitmap& bitmap) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    bool read = png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) != 0 &&
                int(png.width) == bitmap.width() && int(png.height) == bitmap.height();
    png.format = PNG_FORMAT_BGRA;
    read = read && png_image_finish_read(&png, nullptr, bitmap.row(0), bitmap.stride(), nullptr) != 0;
    png_image_free(&png);
    if (read) {
        premultiply(bitmap);
    }
    return read;
}

} // namespace

Bitmap decode(const PictureFile& file) {
    Bitmap bitmap(file.opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, file.width, file.height);
    if (bitmap.byteCount() == 0 || !(file.opaque ? readJpeg(file.bytes, bitmap) : readPng(file.bytes, bitmap))) {
        return {};
    }
    cairo_surface_mark_dirty(bitmap.get());
    return bitmap;
}

} // namespace qm
