#pragma once

#include <string_view>

namespace qm {

/// Writes one line of diagnostics to standard error. There is no log file.
void logLine(std::string_view text);

} // namespace qm
