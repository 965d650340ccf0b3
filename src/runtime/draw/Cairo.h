#pragma once

#include "runtime/Geometry.h"

#include <cairo.h>

#include <cstdint>
#include <memory>

// Cairo's handles, owned. Only the drawing code includes this.

namespace qm {

struct CairoDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

using Context = std::unique_ptr<cairo_t, CairoDeleter>;

/// An image in memory; false when it could not be made.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(cairo_format_t format, int width, int height) : Bitmap(cairo_image_surface_create(format, width, height)) {}
    explicit Bitmap(cairo_surface_t* surface) : surface_(surface) {}

    explicit operator bool() const { return surface_ && cairo_surface_status(get()) == CAIRO_STATUS_SUCCESS; }
    cairo_surface_t* get() const { return surface_.get(); }
    int width() const { return cairo_image_surface_get_width(get()); }
    int height() const { return cairo_image_surface_get_height(get()); }
    int stride() const { return cairo_image_surface_get_stride(get()); }
    std::size_t byteCount() const { return *this ? std::size_t(stride()) * std::size_t(height()) : 0; }
    std::uint8_t* row(int y) const { return cairo_image_surface_get_data(get()) + std::ptrdiff_t{y} * stride(); }
    Context context() const { return Context(cairo_create(get())); }

private:
    std::unique_ptr<cairo_surface_t, CairoDeleter> surface_;
};

/// Undoes, when it goes, what was set on a context.
class SavedState {
public:
    explicit SavedState(cairo_t* context) : context_(context) { cairo_save(context_); }
    ~SavedState() { cairo_restore(context_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* context_;
};

inline void transform(cairo_t* context, const Matrix& m) {
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(context, &matrix);
}

inline void setColour(cairo_t* context, std::uint32_t rgb, double alpha = 1) {
    cairo_set_source_rgba(context, (rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha);
}

/// The smallest box of whole pixels around `box`.
inline Rect wholePixels(const Rect& box) {
    const double left = std::floor(box.x);
    const double top = std::floor(box.y);
    return {left, top, std::ceil(box.right()) - left, std::ceil(box.bottom()) - top};
}

} // namespace qm
