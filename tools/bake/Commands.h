#pragma once

#include "bake/Still.h"

// What `quillmark-bake` can do. Faults in the sources are added to `problems`; a file that cannot be read or written
// throws.

namespace qm::bake {

struct Workshop {
    fs::path content = "content"; ///< Holds `kit/` and `translations/`.
    fs::path cache;               ///< Of rendered pictures; empty for none.
};

/// Bakes the art, sounds and texts of `folder` into a bundle without a module. Writes nothing after a problem.
void bakeBundle(const fs::path& folder, const fs::path& out, const Workshop& workshop, bool requireTranslations,
                Problems& problems);

/// Copies a baked bundle with `module` added.
void packBundle(const fs::path& art, const fs::path& module, const fs::path& out);

/// Writes a PNG even after a problem, with as much as could be drawn.
void writeStill(const fs::path& svg, const fs::path& out, const Workshop& workshop, const StillOptions& options,
                Problems& problems);

void writeFlattened(const fs::path& svg, const fs::path& out, const Workshop& workshop, Problems& problems);

/// Brings the catalogues that serve the bundle `folders` in line with their texts.
void writeCatalogues(const std::vector<fs::path>& folders, const Workshop& workshop, Problems& problems);

} // namespace qm::bake
