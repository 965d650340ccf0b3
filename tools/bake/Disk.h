#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::bake {

namespace fs = std::filesystem;

std::optional<std::string> tryRead(const fs::path& file);

/// Throws when the file cannot be read.
std::string readFile(const fs::path& file);

/// Makes the folder if need be. Other processes see the old file or the whole new one. Throws on failure.
void writeFile(const fs::path& file, std::string_view bytes);

/// The files with that extension in `folder` and below it, sorted; none when the folder is missing.
std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension);

} // namespace qm::bake
