#pragma once

#include "bake/Nesting.h"

// The elements that become data instead of pixels. Each reader throws a `MarkupError` on what it cannot read.

namespace qm::bake {

/// From a `text` with `data-box`.
TextArt readTextField(const Element& text, const Nesting& nesting);

/// From a shape with `data-hit`.
HitArea readHitArea(const Element& shape, Size viewport);

/// From `data-mask`.
Mask readMask(std::string_view value);

} // namespace qm::bake
