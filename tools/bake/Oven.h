#pragma once

#include "bake/ClassCompiler.h"

namespace qm::bake {

/// Renders a draft's pictures on all cores, and gives the timelines that show them. A picture that is blank is left
/// out, and identical ones are stored once.
///
/// `cache` keeps each picture under the hash of its recipe. Any number of bakers may share it; empty means none.
BundleContents bakePictures(const Draft& draft, const fs::path& cache, Problems& problems);

} // namespace qm::bake
