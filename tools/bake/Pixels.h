#pragma once

#include "runtime/draw/Cairo.h"

#include <string>

// What the baker does with a bitmap of premultiplied ARGB pixels.

namespace qm::bake {

/// Transparent. Throws when it is too large.
Bitmap blankBitmap(double width, double height);

/// The box around every pixel that shows.
Rect inkBox(const Bitmap& bitmap);
Bitmap cropped(const Bitmap& bitmap, const Rect& box);
bool isOpaque(const Bitmap& bitmap);

std::string encodePng(const Bitmap& bitmap);
std::string encodeJpeg(const Bitmap& bitmap);

} // namespace qm::bake
