// Where a clip stands and how it looks.
#include "runtime/Clip.h"

#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace qm {
namespace {

// Shapes hold angles in degrees while the trigonometric functions take radians, so this multiplies
// on the way in and divides on the way out.
constexpr double kDegree = M_PI / 180;

// Both corners start at the opposite infinities, so the first mapped point replaces them. Without
// points they would stay infinite, hence the empty box.
Rect boxAround(const std::vector<Point>& points, const Matrix& transform) {
    Point least{HUGE_VAL, HUGE_VAL};
    Point most{-HUGE_VAL, -HUGE_VAL};
    for (const Point point : points) {
        const Point p = transform.map(point);
        least = {std::min(least.x, p.x), std::min(least.y, p.y)};
        most = {std::max(most.x, p.x), std::max(most.y, p.y)};
    }
    return points.empty() ? Rect{} : Rect{least.x, least.y, most.x - least.x, most.y - least.y};
}

} // namespace

// Gives back what setShape stored, or else takes the matrix apart. A negative determinant means a
// mirrored clip, and the sign goes to scaleX: a = -1, d = 1 reads as scaleX -1 with rotation 0,
// not as a half turn.
Clip::Shape Clip::shape() const {
    if (shape_) {
        return *shape_;
    }
    const Matrix& m = matrix_;
    const double mirror = m.a * m.d - m.b * m.c < 0 ? -1 : 1;
    const double rotation = std::atan2(mirror * m.b, mirror * m.a) / kDegree;
    return {mirror * std::hypot(m.a, m.b), std::hypot(m.c, m.d), rotation, std::atan2(-m.c, m.d) / kDegree - rotation};
}

// Keeps the shape beside the matrix, since the matrix cannot return every shape: 370 degrees would
// come back as 10, and a scale of 0 would lose the rotation. The offset stays as it was.
void Clip::setShape(const Shape& shape) {
    const double across = shape.rotation * kDegree;
    const double down = (shape.rotation + shape.skew) * kDegree;
    matrix_ = {shape.scaleX * std::cos(across),
               shape.scaleX * std::sin(across),
               -shape.scaleY * std::sin(down),
               shape.scaleY * std::cos(down),
               matrix_.tx,
               matrix_.ty};
    shape_ = shape;
    movedByCode_ = true;
    changed();
}

void Clip::setPosition(Point position) {
    matrix_.tx = position.x;
    matrix_.ty = position.y;
    movedByCode_ = true;
    changed();
}

void Clip::setScale(double horizontal, double vertical) {
    const Shape now = shape();
    setShape({horizontal, vertical, now.rotation, now.skew});
}

void Clip::setRotation(double degrees) {
    const Shape now = shape();
    setShape({now.scaleX, now.scaleY, degrees, now.skew});
}

void Clip::setAlpha(double alpha) {
    alpha_ = std::clamp(alpha, 0.0, 1.0);
    fadedByCode_ = true;
    changed();
}

void Clip::setVisible(bool visible) {
    visible_ = visible;
    // Pointer reuses its last hit while this count stands still, so showing or hiding a clip has
    // to raise it.
    ++stage().inputRevision_;
    changed();
}

// A visible clip without a parent still does not show unless it is the stage's root.
bool Clip::showing() const {
    return visible_ && (parent_ ? parent_->showing() : stage().isRoot(*this));
}

void Clip::stopTweens() {
    stage().scheduler_.stopTweens(*this);
}

void Clip::setMask(std::optional<Mask> mask) {
    mask_ = mask;
    changed();
}

void Clip::setGlow(std::optional<Glow> glow) {
    glow_ = glow;
    changed();
}

Matrix Clip::stageMatrix() const {
    return parent_ ? parent_->stageMatrix() * matrix_ : matrix_;
}

// A clip squashed flat has no inverse; the point then comes back unchanged.
Point Clip::globalToLocal(Point global) const {
    return stageMatrix().inverted().value_or(Matrix{}).map(global);
}

// Hidden children are left out, but this clip's own visibility is not asked. The transform is
// multiplied down the tree, so art is boxed once in the target space.
Rect Clip::boundsUnder(const Matrix& transform) const {
    Rect box;
    if (picture()) {
        box = transform.map(picture()->box);
    } else if (hitArea()) {
        box = boxAround(hitArea()->outline, transform);
    } else if (textField_) {
        box = transform.map(textField_->art().box);
    }
    for (const ClipPtr& child : children_) {
        if (child->visible_) {
            box = box.united(child->boundsUnder(transform * child->matrix_));
        }
    }
    if (mask_) {
        box = box.intersected(transform.map(mask_->box));
    }
    // A marker has no size, but it has a place.
    return box.empty() ? Rect{transform.tx, transform.ty, 0, 0} : box;
}

} // namespace qm
