#include "platform/MappedFile.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <system_error>

namespace qm {
namespace {

/// The files mapped now, by the address of their first byte: only these may have pages released.
class Mappings {
public:
    void add(const char* start, std::size_t size) {
        const std::scoped_lock lock(mutex_);
        sizes_[start] = size;
    }

    void remove(const char* start) {
        const std::scoped_lock lock(mutex_);
        sizes_.erase(start);
    }

    void release(std::string_view bytes) {
        // Reading one page of a mapped file maps its neighbours too, up to 64 KiB around it, so the pages given back
        // reach that far beyond the bytes, as far as the file goes: a neighbour that is wanted again is read again.
        constexpr std::uintptr_t kReadAround = 64 << 10;
        const auto low = reinterpret_cast<std::uintptr_t>(bytes.data());
        const auto high = low + bytes.size();
        // Under the lock, so that the file cannot be unmapped, and something else mapped there, meanwhile.
        const std::scoped_lock lock(mutex_);
        const auto after = sizes_.upper_bound(bytes.data());
        if (bytes.empty() || after == sizes_.begin()) {
            return;
        }
        const auto& [start, size] = *std::prev(after);
        const auto mapped = reinterpret_cast<std::uintptr_t>(start);
        if (high > mapped + size) {
            return;
        }
        const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        const std::uintptr_t first = std::max(mapped, low / kReadAround * kReadAround);
        const std::uintptr_t end =
            std::min((mapped + size) / page * page, (high + kReadAround - 1) / kReadAround * kReadAround);
        if (first < end) {
            // The pages were never written, so that the next touch reads them again as they were.
            madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
        }
    }

private:
    std::mutex mutex_;
    std::map<const char*, std::size_t> sizes_;
};

Mappings& mappings() {
    static Mappings all;
    return all;
}

Failure failure(const std::filesystem::path& file, int error) {
    return {"cannot read " + file.string() + ": " + std::generic_category().message(error)};
}

} // namespace

Result<std::shared_ptr<const MappedFile>> MappedFile::open(const std::filesystem::path& file, std::size_t cap) {
    // Without O_NONBLOCK a pipe in the file's place would hang the game.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return failure(file, errno);
    }
    struct stat status {};
    const bool read = fstat(descriptor, &status) == 0;
    const int error = errno;
    if (!read || !S_ISREG(status.st_mode) || static_cast<std::size_t>(status.st_size) > cap) {
        close(descriptor);
        return !read                     ? failure(file, error)
               : S_ISREG(status.st_mode) ? failure(file, EFBIG)
                                         : Failure{"cannot read " + file.string() + ": it is not a file"};
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    // An empty file cannot be mapped, and has nothing to map.
    void* start = size == 0 ? nullptr : mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    const int mapError = errno;
    close(descriptor);
    if (start == MAP_FAILED) {
        return failure(file, mapError);
    }
    mappings().add(static_cast<const char*>(start), size);
    return std::shared_ptr<const MappedFile>(new MappedFile(start, size));
}

MappedFile::~MappedFile() {
    if (start_) {
        mappings().remove(static_cast<const char*>(start_));
        munmap(start_, size_);
    }
}

void releasePages(std::string_view bytes) {
    mappings().release(bytes);
}

} // namespace qm
