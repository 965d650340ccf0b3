#pragma once

#include "runtime/draw/Cairo.h"

namespace qm {

struct PictureFile;

/// The pixels of a baked picture; an empty bitmap when it is damaged or not of the size it claims.
Bitmap decode(const PictureFile& file);

} // namespace qm
