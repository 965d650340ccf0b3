/*
 * Supplies the arithmetic by which clips are placed, measured and hit: points, upright boxes and
 * affine transforms. A parent's matrix times its child's leads from the child's units outwards,
 * and the inverse leads a point back in. Intersecting and uniting share one notion of an empty
 * box, so a missing area does not shift a result.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace qm {

/// The stage's size in units. It is stretched to fill the window.
inline constexpr double kStageWidth = 800;
inline constexpr double kStageHeight = 480;

/// Pixels to a stage unit at which art is baked.
inline constexpr double kBakeScale = 2;

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(Point, Point) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    // Written as a negation so that a size that is not a number counts as empty too.
    bool empty() const { return !(width > 0 && height > 0); }
    // The left and top edges belong to the box, the right and bottom ones do not: x = 800 is
    // already off the stage.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    Rect intersected(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
        // Boxes that lie apart give a negative size: 0 to 10 and 20 to 30 make a width of -10,
        // which becomes the plain empty box.
        return common.empty() ? Rect{} : common;
    }

    /// The smallest box around both; an empty box adds nothing.
    Rect united(const Rect& other) const {
        if (empty() || other.empty()) {
            return empty() ? other : *this;
        }
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr Rect kStageBox{0, 0, kStageWidth, kStageHeight};

/// An affine transform, laid out as SVG's `matrix(a b c d tx ty)`.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees) {
        const double radians = degrees * M_PI / 180;
        return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
    }

    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The smallest upright box around the transformed box.
    Rect map(const Rect& box) const {
        // The centre maps to the centre, and each side adds its extent along both axes: a quarter
        // turn makes a 10 by 4 box 4 wide and 10 high.
        const Point middle = map(box.centre());
        const double width = std::abs(a) * box.width + std::abs(c) * box.height;
        const double height = std::abs(b) * box.width + std::abs(d) * box.height;
        return {middle.x - width / 2, middle.y - height / 2, width, height};
    }

    /// Nothing when the transform squashes the plane flat.
    std::optional<Matrix> inverted() const {
        const double det = a * d - b * c;
        // The limit is on the determinant, so scaling both ways by 1e-7 already counts as flat.
        // The negated test also refuses a determinant that is not a number.
        if (!(std::abs(det) > 1e-12)) {
            return std::nullopt;
        }
        return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    /// `inner` applies first.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner) {
        // The inner offset goes through the outer transform. Translation by 10 times scaling by 2
        // takes x = 1 to 12; the other order takes it to 22.
        const Point origin = outer.map(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace qm
