#pragma once

#include "runtime/draw/Cairo.h"
#include "runtime/draw/Drawing.h"

namespace qm {

class PictureCache;

/// Turns drawings into pixels.
class Painter {
public:
    Painter(cairo_t* context, PictureCache& pictures, Point scale)
        : context_(context), pictures_(pictures), scale_(scale) {}

    /// Paints `area` of the canvas afresh, leaving out what is hidden there.
    void repaint(const std::vector<Drawing>& drawings, const Rect& area);

private:
    void paint(const Drawing& drawing);
    void clipTo(const Drawing::PlacedMask& placed);
    void paintPicture(const Drawing& drawing);
    void paintText(const Drawing& drawing);
    void paintCaret(const Drawing& drawing);
    void paintGlowing(const Drawing& drawing);
    void paintBitmap(const Bitmap& bitmap, Matrix toPixels, double alpha, bool lit);

    cairo_t* context_;
    PictureCache& pictures_;
    Point scale_;
};

} // namespace qm
