#pragma once

#include "platform/Result.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace qm {

/// A regular file's bytes, mapped read-only. A page is read from the disk when it is first touched, and holds memory
/// from then on, until `releasePages` gives it back. Nothing must write to the file in place while it is mapped.
class MappedFile {
public:
    /// Fails when the file is missing, unreadable, not a regular file or longer than `cap` bytes.
    static Result<std::shared_ptr<const MappedFile>> open(const std::filesystem::path& file, std::size_t cap);

    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view text() const { return {static_cast<const char*>(start_), size_}; }

private:
    MappedFile(void* start, std::size_t size) : start_(start), size_(size) {}

    void* start_;
    std::size_t size_;
};

/// Gives back the memory of the pages that hold `bytes`, and of those around them out to the next 64 KiB boundaries,
/// which reading them maps too, if they are part of a mapped file; they are read again when next touched, so that a
/// neighbour's bytes stay as they were. Bytes anywhere else are left alone.
void releasePages(std::string_view bytes);

} // namespace qm
