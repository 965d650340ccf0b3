#pragma once

#include "runtime/bundle/BundleContents.h"

#include <cairo.h>

#include <memory>

namespace qm::bake {

/// Owns a C handle.
template <typename Handle, auto release>
using Owned = std::unique_ptr<Handle, decltype([](Handle* handle) { release(handle); })>;

/// Premultiplied ARGB pixels.
class Surface {
public:
    /// Transparent. Throws when it is too large.
    Surface(int width, int height);

    /// From a picture that the baker itself has encoded.
    explicit Surface(const PictureFile& picture);

    cairo_surface_t* get() const { return surface_.get(); }
    int width() const { return cairo_image_surface_get_width(get()); }
    int height() const { return cairo_image_surface_get_height(get()); }
    std::uint32_t* row(int y) const;

    /// The box around every pixel that shows.
    Rect inkBox() const;
    Surface cropped(const Rect& box) const;
    bool opaque() const;

    std::string png() const;
    std::string jpeg() const;

private:
    std::shared_ptr<cairo_surface_t> surface_;
};

} // namespace qm::bake
