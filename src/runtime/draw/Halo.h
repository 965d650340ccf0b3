#pragma once

#include "runtime/Clip.h"
#include "runtime/draw/Cairo.h"

namespace qm {

/// Paints `glow` behind, or just inside, what `image` holds. The image needs a margin for an outer glow.
void addHalo(const Bitmap& image, const Glow& glow, double pixelsPerUnit);

} // namespace qm
