#pragma once

#include "bake/Recipe.h"

namespace qm::bake {

/// A rendered, trimmed and encoded picture.
struct Raster {
    Rect box;          ///< In the recipe's pixels. Empty when nothing shows.
    std::string bytes; ///< JPEG or PNG.
};

/// Safe on any thread. Throws a `MarkupError` when librsvg refuses the drawing.
Raster rasterise(const Recipe& recipe);

/// Changes whenever the same recipe may give other bytes.
std::string rasteriserVersion();

} // namespace qm::bake
