#pragma once

#include "bake/ClassCompiler.h"

namespace qm::bake {

/// The translations of `phrases` from the PO files in `folder`. Placeholders that differ from the English are a
/// problem, and so is a missing translation if they must be `complete`.
std::map<Language, Catalogue> pickTranslations(const std::vector<PhraseUse>& phrases, const fs::path& folder,
                                               bool complete, Problems& problems);

/// Rewrites the PO files in `folder` to list just `phrases`, and keeps the translations that they have of them.
/// Writes nothing once there is a problem, since that may be why a phrase or a translation seems to be gone.
void refreshCatalogues(const std::vector<PhraseUse>& phrases, const fs::path& folder, Problems& problems);

} // namespace qm::bake
