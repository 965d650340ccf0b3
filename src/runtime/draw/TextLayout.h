#pragma once

#include "runtime/Timeline.h"
#include "runtime/draw/Cairo.h"

#include <cmath>

using PangoLayout = struct _PangoLayout;

namespace qm {

/// One text shaped in one language, wrapped and shrunk to fit its box.
class TextLayout {
public:
    /// No text is shrunk below this; one that still does not fit overflows.
    static constexpr double kSmallestSize = 11;

    TextLayout(std::string text, Language language, const TextArt& art);

    const std::string& text() const { return text_; }
    Language language() const { return language_; }
    double size() const { return size_; }
    /// It does not fit its box at the smallest size, or lacks a glyph.
    bool overflows() const { return overflows_; }
    /// The fonts have no glyph for one of its characters, which shows as a box.
    bool lacksGlyphs() const { return lacksGlyphs_; }

    /// Its lines, as they are broken.
    std::vector<std::string> lines() const;

    /// Around everything that it draws, in the field's coordinates.
    const Rect& ink() const { return ink_; }
    /// Where the next character would go.
    const Rect& caret() const { return caret_; }
    /// Equal for layouts that draw the same.
    std::size_t hash() const { return hash_; }

    /// `ink()` at so many pixels to a unit. The last one asked for is kept.
    const Bitmap& bitmap(Point scale) const;
    /// The pixels to a unit of a text drawn through `toPixels`, across and down.
    static Point scaleUnder(const Matrix& toPixels) {
        return {std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d)};
    }

private:
    struct Unref {
        void operator()(PangoLayout* layout) const;
    };

    double lineHeight() const;
    bool fitsAt(double size);
    void balanceLines();
    void placeLines();

    std::string text_;
    Language language_;
    TextArt art_;
    std::unique_ptr<PangoLayout, Unref> layout_;
    double size_ = 0;
    bool overflows_ = false;
    bool lacksGlyphs_ = false;
    std::vector<Point> baselines_;
    Rect ink_;
    Rect caret_;
    std::size_t hash_ = 0;
    mutable Point bitmapScale_;
    mutable Bitmap bitmap_;
};

} // namespace qm
