/*
 * Offers the disk functions in two ways: at once on the caller's thread, or as jobs on one worker
 * thread. Each asynchronous method wraps its work in a job and hands it to `start`, which queues
 * it and sends the outcome back through the event queue. Since one worker runs the jobs in order,
 * a read asked for after a replace sees its result.
 */
#include "platform/system/DiskFiles.h"

#include <unistd.h>

namespace qm {
namespace {

namespace fs = std::filesystem;

/// Only save files are copied, and they are far smaller.
constexpr std::size_t kMaxCopyBytes = 64 << 20;

/// Whether `folder` can be written, or could be made.
bool writable(fs::path folder) {
    // Climbs to the nearest folder that exists: for "/a/b/c" where only "/a" is there, "/a" is
    // tested. Making an entry in a folder takes both the write and the search permission.
    std::error_code ignored;
    while (!fs::exists(folder, ignored) && folder.has_relative_path()) {
        folder = folder.parent_path();
    }
    return fs::is_directory(folder, ignored) && access(folder.c_str(), W_OK | X_OK) == 0;
}

} // namespace

// The job holds the handler only weakly, so a queued job does not keep it alive; the job itself
// runs either way. Capturing `this` relies on `worker_` being the last member: it is destroyed
// first, and finishes its jobs while the others still stand.
template <class Outcome, class Job>
Request DiskFiles::start(std::function<void(Outcome)> done, Job job) {
    auto handler = std::make_shared<std::function<void(Outcome)>>(std::move(done));
    worker_.run([this, job = std::move(job), weak = std::weak_ptr(handler), work = events_.beginWork()] {
        events_.deliver(weak, Outcome(job()));
    });
    return Request(std::move(handler));
}

bool DiskFiles::exists(const Path& file) const {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

// What stood at `to` is removed first, as a rename cannot replace a folder that has contents. If
// that removal fails, `file` stays where it is.
Status DiskFiles::moveAside(const Path& file, const Path& to) {
    std::error_code error;
    fs::remove_all(to, error);
    if (!error) {
        fs::rename(file, to, error);
    }
    return error ? Failure{"cannot move " + file.string() + ": " + error.message()} : Status();
}

Request DiskFiles::askPermission(std::function<void(bool)> answer) {
    // A fixed answer is copied when the question is asked, so a later `setPermission` does not
    // change a question already queued.
    return start(std::move(answer),
                 [this, fixed = permission_] { return fixed ? *fixed : writable(places_.backup.parent_path()); });
}

Request DiskFiles::readAsync(const Path& file, std::size_t cap, std::function<void(Result<Bytes>)> done) {
    return start(std::move(done), [file, cap] { return readFile(file, cap); });
}

Request DiskFiles::mapAsync(const Path& file, std::size_t cap, std::function<void(Mapped)> done) {
    return start(std::move(done), [file, cap] { return MappedFile::open(file, cap); });
}

Request DiskFiles::replaceAsync(const Path& file, Bytes bytes, Done done) {
    return start(std::move(done),
                 [file, bytes = std::move(bytes), fault = fault_] { return replaceFile(file, bytes, fault); });
}

Request DiskFiles::copyAsync(const Path& from, const Path& to, Done done) {
    return start(std::move(done), [from, to, fault = fault_] {
        // The source is read in full before the target is touched, so a failed read leaves the
        // target as it was.
        const Result<Bytes> bytes = readFile(from, kMaxCopyBytes);
        return bytes ? replaceFile(to, *bytes, fault) : Failure{bytes.error()};
    });
}

Request DiskFiles::removeAsync(const Path& file, Done done) {
    return start(std::move(done), [file] {
        std::error_code error;
        // A file that is already gone is no error, so removing it twice succeeds.
        fs::remove(file, error);
        return error ? Failure{"cannot remove " + file.string() + ": " + error.message()} : Status();
    });
}

} // namespace qm
