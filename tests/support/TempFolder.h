#pragma once

#include <filesystem>
#include <string>

namespace qm::test {

/// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

    /// Writes a file in it, and gives its whole path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path path_;
};

/// Throws when the file cannot be read.
std::string contentOf(const std::filesystem::path& file);

/// Creates the file's folder too. Throws when it cannot.
void writeContent(const std::filesystem::path& file, std::string_view content);

} // namespace qm::test
