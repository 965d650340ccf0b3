#pragma once

#include <optional>
#include <string>

namespace qm {

/// The address of a level's walkthrough on the walkthrough `site`; nothing for a number that is no level.
std::optional<std::string> arrWalkthroughUrl(const std::string& site, int level);

/// The address of a puzzle's solution; nothing for a level or a puzzle that has no page.
std::optional<std::string> arrskipvideoUrl(const std::string& site, int level, int puzzle);

} // namespace qm
