#pragma once

#include "drive/Words.h"

namespace qm {

/// Tests the condition of an `expect` or an `until`. Nothing when it holds, else what was found instead.
/// Throws `DriveError` on words that are no condition.
std::optional<std::string> unmet(Driver& driver, Words condition);

} // namespace qm
