/*
 * Folds the hashes of several values into one number, with boxes and matrices going field by field
 * back through the same fold.
 */
#pragma once

#include "runtime/Geometry.h"

#include <functional>

namespace qm {

/// One hash of several values, in their order.
template <class... Values>
std::size_t hashOf(const Values&... values);

template <class Value>
std::size_t hashOfOne(const Value& value) {
    return std::hash<Value>{}(value);
}

inline std::size_t hashOfOne(const Rect& box) {
    return hashOf(box.x, box.y, box.width, box.height);
}

inline std::size_t hashOfOne(const Matrix& m) {
    return hashOf(m.a, m.b, m.c, m.d, m.tx, m.ty);
}

template <class... Values>
std::size_t hashOf(const Values&... values) {
    // Each step mixes and multiplies all that came before, so the order of values counts; no
    // values give this seed.
    std::size_t hash = 0xcbf29ce484222325;
    ((hash = (hash ^ hash >> 29 ^ hashOfOne(values)) * 0x9e3779b97f4a7c15), ...);
    return hash;
}

} // namespace qm
