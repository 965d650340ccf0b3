#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace qm::test {

/// The names, in order and without ".drive", of the driver scripts that lie directly in `folder`.
inline std::vector<std::string> scriptsIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
        if (file.extension() == ".drive") {
            names.push_back(file.stem());
        }
    }
    std::ranges::sort(names);
    return names;
}

} // namespace qm::test
