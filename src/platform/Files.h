#pragma once

#include "platform/Bytes.h"
#include "platform/MappedFile.h"
#include "platform/Request.h"
#include "platform/Result.h"

#include <filesystem>
#include <functional>

namespace qm {

/// Where the app keeps things.
struct Places {
    std::filesystem::path storage; ///< The app's private folder.
    std::filesystem::path backup;  ///< The file in shared storage that outlives the app.
    std::filesystem::path bundles; ///< The folder of the bundles that ship with the app.
    std::filesystem::path levels;  ///< The folder of the packaged levels; `bundles`, unless the settings name another.
};

/// File storage. Asynchronous work runs in the order it was asked for, and ends even when its request is dropped.
class Files {
public:
    using Path = std::filesystem::path;
    using Done = std::function<void(Status)>;

    virtual ~Files() = default;

    virtual const Places& places() const = 0;
    virtual bool exists(const Path& file) const = 0;

    /// Fails when the file is missing, unreadable or longer than `cap` bytes.
    virtual Result<Bytes> read(const Path& file, std::size_t cap) const = 0;

    /// Puts `bytes` in place of the file, creating its folder. After a failure or a crash at any step the file is
    /// whole: the old one or the new.
    virtual Status replace(const Path& file, ByteView bytes) = 0;

    /// Moves a file, or a folder, to `to` in place of whatever is there.
    virtual Status moveAside(const Path& file, const Path& to) = 0;

    /// Removes from `folder` the temporary files that replacements of files whose names end in `ending` left there
    /// when they were cut short.
    virtual void removeLeftovers(const Path& folder, std::string_view ending) = 0;

    /// Asks for the use of shared storage, where the backup lies.
    virtual Request askPermission(std::function<void(bool granted)> answer) = 0;

    virtual Request readAsync(const Path& file, std::size_t cap, std::function<void(Result<Bytes>)> done) = 0;
    virtual Request replaceAsync(const Path& file, Bytes bytes, Done done) = 0;

    /// Replaces `to` as `replace` does.
    virtual Request copyAsync(const Path& from, const Path& to, Done done) = 0;

    /// A file that is already gone counts as removed.
    virtual Request removeAsync(const Path& file, Done done) = 0;

    using Mapped = Result<std::shared_ptr<const MappedFile>>;
    /// For a large file that is read in parts, such as a bundle: it takes memory only for what is touched. Fails as
    /// `read` does.
    virtual Mapped map(const Path& file, std::size_t cap) const = 0;
    virtual Request mapAsync(const Path& file, std::size_t cap, std::function<void(Mapped)> done) = 0;
};

} // namespace qm
