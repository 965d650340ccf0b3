#pragma once

#include "platform/Files.h"
#include "runtime/Scope.h"
#include "runtime/Signal.h"
#include "runtime/amf/Record.h"

#include <set>

namespace qm {

inline constexpr std::string_view kMainSaveName = "QuillmarkHD.conf";

/// The record that a file holds; nothing when it is missing, empty, unreadable or holds something else.
std::optional<Record> readRecord(const Files& files, const Files::Path& file);

/// The save files in the app's storage, by name. One event, one write: a file is encoded when it is written, and its
/// latest bytes replace the old ones when the event ends, the main save first. A failure leaves the old file; it is
/// logged, and the first of a run of them is told.
class SaveFiles {
public:
    struct Contents {
        std::optional<Record> record;
        bool damaged = false; ///< There is something in the file's place, but no record: empty, unreadable or no file.
    };

    SaveFiles(Files& files, Stage& stage);

    Files::Path pathOf(std::string_view name) const { return files_.places().storage / name; }

    /// Reads a file, queued writes included, and creates it empty when there is none.
    Contents open(std::string_view name);
    void write(std::string_view name, const Record& record);
    /// Puts what is queued on the disk now, for someone about to copy it.
    void flush();

    /// Copies a file to its name with ".damaged" added, where no write will replace it. Something that is no file,
    /// such as a folder, is moved there, out of the way of the writes.
    void keepDamaged(std::string_view name);

    /// Removes the temporary files of writes that a crash cut short.
    void removeLeftovers();

    /// While another file is being copied over the main save, writes of it wait. If it was `replaced`, they describe a
    /// game that is no more, and are dropped.
    void holdMainSave() { held_ = true; }
    void releaseMainSave(bool replaced);

    /// A write has failed while every file's last write had gone well: progress is not being saved.
    Signal<> stoppedSaving;

private:
    bool replace(std::string_view name, ByteView bytes);
    void noteWrite(std::string_view name, bool written);

    Files& files_;
    std::optional<Bytes> queuedMainSave_;
    std::map<std::string, Bytes> queuedOthers_;
    bool held_ = false;
    std::set<std::string, std::less<>> failing_; ///< The files whose last write failed.
    Scope scope_;
};

} // namespace qm
