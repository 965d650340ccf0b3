/*
 * Gives each test a folder of its own under the system's temporary one, and turns failed reads and
 * writes into exceptions.
 */
#include "support/TempFolder.h"

#include "platform/system/Disk.h"

#include <cstdlib>

namespace qm::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "quillmark-test-XXXXXX";
    // mkdtemp replaces the six X's in place, so afterwards the pattern holds the real path.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path TempFolder::write(const fs::path& name, std::string_view content) const {
    writeContent(path_ / name, content);
    return path_ / name;
}

std::string contentOf(const fs::path& file) {
    const Result<Bytes> bytes = readFile(file, SIZE_MAX);
    if (!bytes) {
        throw std::runtime_error(bytes.error());
    }
    return std::string(textOf(*bytes));
}

void writeContent(const fs::path& file, std::string_view content) {
    if (const Status written = replaceFile(file, bytesOf(content)); !written) {
        throw std::runtime_error(written.error());
    }
}

} // namespace qm::test
