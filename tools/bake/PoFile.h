#pragma once

#include "bake/Disk.h"
#include "bake/Problems.h"
#include "runtime/bundle/BundleContents.h"

namespace qm::bake {

/// One entry of a gettext catalogue.
struct PoEntry {
    Phrase phrase;
    std::string translation;
    std::vector<std::string> remarks;  ///< The translator's own comments.
    std::vector<std::string> guidance; ///< Comments extracted from the art.
    bool fuzzy = false;                ///< Marked as in need of review, and so not used.
    int line = 1;
};

/// The entries but for the header; none when the file is missing. A line that cannot be read is a problem.
std::map<Phrase, PoEntry> readPo(const fs::path& file, Problems& problems);

std::string writePo(const std::vector<PoEntry>& entries, Language language);

} // namespace qm::bake
