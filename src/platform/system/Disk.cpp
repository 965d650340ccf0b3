/*
 * Reads whole files, and writes them so that a crash leaves either the old contents or the new
 * under the file's name. The helpers leave their error in `errno`, which `failure` turns into a
 * message, so nothing that may change `errno` can come between a failed step and that call.
 * `replaceFile` asks the fault hook before each of its steps, and `removeTemporaries` knows by
 * name what an interrupted run left behind.
 */
#include "platform/system/Disk.h"

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {
namespace {

namespace fs = std::filesystem;

// Owns one descriptor; a negative number, as a failed `open` returns, is held but not closed. A
// copy would close the same number twice, and the second close could hit a file opened since.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (valid()) {
            close(number_);
        }
    }

    bool valid() const { return number_ >= 0; }
    int get() const { return number_; }

private:
    int number_;
};

/// What `mkostemp` turns into six letters and digits.
constexpr std::string_view kTemporarySuffix = ".XXXXXX";

// With the ending ".conf", "a.conf.Ab12Cd" matches: a dot and six letters or digits come last, and
// "a.conf" before them has the ending. "a.conf" alone has 6 characters where at least 12 are
// needed.
bool isTemporary(std::string_view name, std::string_view ending) {
    const auto letterOrDigit = [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) != 0; };
    if (name.size() < ending.size() + kTemporarySuffix.size()) {
        return false;
    }
    const std::string_view suffix = name.substr(name.size() - kTemporarySuffix.size());
    return name.substr(0, name.size() - suffix.size()).ends_with(ending) && suffix.front() == '.' &&
           std::all_of(suffix.begin() + 1, suffix.end(), letterOrDigit);
}

Failure failure(std::string_view verb, const fs::path& file, int error = errno) {
    return {"cannot " + std::string(verb) + " " + file.string() + ": " + std::generic_category().message(error)};
}

// `write` may take fewer bytes than it is given, so the rest is offered again until none is left.
bool writeAll(const Descriptor& file, ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(file.get(), bytes.data(), bytes.size()));
        if (written < 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

bool makeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    errno = error.value();
    return !error;
}

bool syncFolder(const fs::path& folder) {
    const Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems cannot sync a folder at all, and say so with EINVAL.
    return opened.valid() && (fsync(opened.get()) == 0 || errno == EINVAL);
}

} // namespace

Result<Bytes> readFile(const fs::path& file, std::size_t cap) {
    // Without O_NONBLOCK a pipe in the file's place would hang the game.
    const Descriptor opened(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!opened.valid() || fstat(opened.get(), &status) != 0) {
        return failure("read", file);
    }
    if (!S_ISREG(status.st_mode)) {
        return Failure{"cannot read " + file.string() + ": it is not a file"};
    }
    if (static_cast<std::size_t>(status.st_size) > cap) {
        return failure("read", file, EFBIG);
    }
    Bytes bytes(static_cast<std::size_t>(status.st_size));
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t got = TEMP_FAILURE_RETRY(read(opened.get(), &bytes[filled], bytes.size() - filled));
        // The size was taken once, before reading: a file that has shrunk since then ends in
        // ENODATA, not in a short result.
        if (got <= 0) {
            return failure("read", file, got < 0 ? errno : ENODATA);
        }
        filled += static_cast<std::size_t>(got);
    }
    return bytes;
}

Status replaceFile(const fs::path& file, ByteView bytes, const WriteFault& fault) {
    const auto may = [&](WriteStep step) {
        const bool fails = fault && fault(file, step);
        // An injected fault leaves EIO, so it is reported as a real disk error would be.
        errno = fails ? EIO : 0;
        return !fails;
    };
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (!(may(WriteStep::MakeFolder) && makeFolder(folder))) {
        return failure("write", file);
    }
    // The temporary file lies beside the target because `rename` cannot cross file systems.
    // `mkostemp` writes the name it chose into this string, which the rename and the unlink then
    // use.
    std::string temporary = file.string() + kTemporarySuffix.data();
    const Descriptor opened(may(WriteStep::Create) ? mkostemp(temporary.data(), O_CLOEXEC) : -1);
    if (!opened.valid()) {
        return failure("write", file);
    }
    // The sync must come before the rename, or a crash could leave the file's name on contents
    // that never reached the disk.
    const bool replaced = may(WriteStep::Write) && writeAll(opened, bytes) && //
                          may(WriteStep::Sync) && fsync(opened.get()) == 0 && //
                          may(WriteStep::Rename) && rename(temporary.c_str(), file.c_str()) == 0;
    if (!replaced) {
        // The message is made first, since `unlink` may change `errno`.
        const Failure why = failure("write", file);
        unlink(temporary.c_str());
        return why;
    }
    // The new contents already stand under the name here; a failure means only that the rename may
    // not outlast a crash.
    if (!(may(WriteStep::SyncFolder) && syncFolder(folder))) {
        return failure("sync", file);
    }
    return {};
}

void removeTemporaries(const fs::path& folder, std::string_view ending) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && isTemporary(entry.path().filename().native(), ending)) {
            fs::remove(entry.path(), error);
        }
    }
}

Status createPrivateFile(const fs::path& file, ByteView bytes) {
    // The mode is given at creation, so at no moment can other users open the file.
    const Descriptor opened(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!opened.valid() || !writeAll(opened, bytes) || fsync(opened.get()) != 0) {
        return failure("create", file);
    }
    return {};
}

} // namespace qm
