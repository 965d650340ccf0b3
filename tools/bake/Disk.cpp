/*
 * Reads, writes and lists files for the baker, with whole contents held in memory as byte strings.
 */
#include "bake/Disk.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace qm::bake {

std::optional<std::string> tryRead(const fs::path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    // An empty file sets a failure flag on `bytes` only, and still gives an empty string rather
    // than nothing.
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

std::string readFile(const fs::path& file) {
    std::optional<std::string> bytes = tryRead(file);
    if (!bytes) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return std::move(*bytes);
}

void writeFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(fs::absolute(file).parent_path());
    // Lies beside the target, so that the rename stays on one file system; the thread id keeps
    // concurrent writers apart.
    const fs::path partial = file.string() + ".part" + std::to_string(gettid());
    std::ofstream out(partial, std::ios::binary);
    out << bytes;
    out.close();
    // Checked after closing, as a full disk may show only when the buffer is flushed.
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(partial, file);
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().extension() == extension) {
                files.push_back(entry.path());
            }
        }
    }
    std::ranges::sort(files);
    return files;
}

} // namespace qm::bake
