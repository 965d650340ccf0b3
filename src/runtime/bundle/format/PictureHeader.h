#pragma once

#include "runtime/bundle/BundleContents.h"

#include <optional>

namespace qm {

/// Reads kind and size from the header of a JPEG or PNG file. Nothing when it is neither, or too large.
std::optional<PictureFile> identifyPicture(SharedBytes file, std::uint64_t id);

} // namespace qm
