#pragma once

#include <string>

namespace qm::test {

/// A script that goes wrong as `script` does, with every line left out that is not needed for it. Each attempt runs in
/// a child process, so a crash can be shrunk too; call it before this process has started a thread.
/// Throws when `script` goes well.
std::string shrunk(const std::string& script);

} // namespace qm::test
