#pragma once

#include <string_view>

namespace qm {

/// Compares dotted versions part by part, as whole numbers of any length. A part that is missing or is not a whole
/// number counts as 0.
bool isNewerVersion(std::string_view announced, std::string_view installed);

} // namespace qm
