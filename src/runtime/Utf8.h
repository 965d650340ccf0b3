#pragma once

#include <string>
#include <string_view>

namespace qm {

/// The first `count` characters of UTF-8 text; it ends at a byte that is not UTF-8.
std::string firstCharacters(std::string_view text, int count);

} // namespace qm
