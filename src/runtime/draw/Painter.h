#pragma once

#include "runtime/draw/Cairo.h"
#include "runtime/draw/Drawing.h"

#include <optional>
#include <span>

namespace qm {

class PictureCache;
struct KeptPixels;

/// Turns drawings into pixels.
class Painter {
public:
    /// `kept`, if given, keeps the poses of turned pictures, and patches that come back, from one repaint to the next.
    Painter(cairo_t* context, PictureCache& pictures, Point scale, KeptPixels* kept = nullptr)
        : context_(context), pictures_(pictures), scale_(scale), kept_(kept) {}

    /// Paints `area` of the canvas afresh, leaving out what is hidden there. `change` is the same whenever the area
    /// goes from the same pixels to the same others, and 0 when what it held is not known.
    void repaint(const std::vector<Drawing>& drawings, const Rect& area, std::size_t change = 0);

private:
    /// Paints the area, or lays over it the patch that the same drawings left there before. Only on an opaque canvas,
    /// with pixels to keep.
    void repaintWhole(std::span<const Drawing> shown, bool covered);
    /// Paints what lies in the area being repainted. When it is `covered`, the first drawing hides all beneath it.
    void paintArea(std::span<const Drawing> shown, bool covered);
    void paint(const Drawing& drawing);
    void clipTo(const Drawing::PlacedMask& placed);
    void paintPicture(const Drawing& drawing);
    /// Paints a picture into the area being repainted by copying pixels; false where only cairo can.
    bool paintWithoutCairo(const Drawing& drawing);
    /// Lays a bitmap over the area being repainted, its top left corner on whole pixels.
    void layOver(const Bitmap& bitmap, double left, double top);
    void paintText(const Drawing& drawing);
    void paintCaret(const Drawing& drawing);
    void paintGlowing(const Drawing& drawing);
    void paintBitmap(const Bitmap& bitmap, Matrix toPixels, double alpha, bool lit);

    cairo_t* context_;
    PictureCache& pictures_;
    Point scale_;
    KeptPixels* kept_;
    std::optional<Rect> area_; ///< Being repainted, on a canvas without a transform.
};

} // namespace qm
