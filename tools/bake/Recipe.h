#pragma once

#include "bake/Nesting.h"
#include "bake/Sources.h"

namespace qm::bake {

/// All that decides a picture's pixels, and nothing else: equal recipes are rendered once.
struct Recipe {
    std::string svg;          ///< Self-contained content for a document in which a unit is a pixel.
    std::optional<Rect> crop; ///< In pixels.
    Matrix fromPixels;        ///< To the coordinates in which the picture is placed.
    Location location;
};

/// A drawing and the layers around it.
struct Stroke {
    const Element* element = nullptr;
    Nesting nesting;
    bool bare = false; ///< Its own transform, opacity and mark-up are already among the layers.
};

/// One picture of `strokes`, which share an origin, at `fineness` times the resolution that draws it 1:1.
Recipe writeRecipe(const std::vector<Stroke>& strokes, double fineness, std::optional<Rect> crop, Sources& sources,
                   Problems& problems);

} // namespace qm::bake
