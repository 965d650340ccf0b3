#pragma once

#include "runtime/Signal.h"
#include "runtime/amf/Record.h"
#include "shell/save/SavedField.h"

namespace qm {

class SaveFiles;

/// The one record of progress and settings, and its file. Each key holds what was last stored under it; keys that
/// nothing knows are written back as they were. Components declare their keys as `Saved` fields.
class MainSave {
public:
    /// What reading the file found.
    enum class Found {
        Nothing,  ///< No file: a first launch.
        Restored, ///< A whole save; the fields hold its values.
        /// Anything else: an empty file, a folder or other thing that is no file, no record, or one that `isWhole`
        /// refuses. It is kept beside the file; a record it holds becomes `MainSave`'s, and no field is touched until
        /// a recovery or `salvage`.
        Damaged,
    };

    explicit MainSave(SaveFiles& files) : files_(files) {}
    MainSave(const MainSave&) = delete;
    MainSave& operator=(const MainSave&) = delete;

    /// Reads the file, and creates it empty when there is none.
    Found read();
    /// Whether a record is a whole save: it holds the coin count, its digest matches what it holds, and each `Vital`
    /// field fits its value.
    bool isWhole(const Record& record) const;
    /// For a damaged save that no backup can replace: the fields take what of its record fits them, numbers brought
    /// within their bounds, and the file is written. A file that held no record leaves the defaults.
    void salvage();

    /// Writes the record as it stands now. It reaches the disk when the current event ends, so that all an event
    /// changes lands together. A failed write leaves the old file, and the next one tries again.
    void MainStorage();

    /// For a key that has no field.
    void store(std::string_view key, const Value& value) { sharedobj3.set(key, value.clone()); }
    const Value& stored(std::string_view key) const { return sharedobj3.get(key); }

    /// The fields have taken their stored values: at start-up, and after a recovery or a restore.
    Signal<> restored;

private:
    friend class SavedField;

    /// Migrates the record, gives the fields their stored values and writes the file once.
    void retriveDatas1();

    SaveFiles& files_;
    Record sharedobj3{{"data", Record{}}}; ///< What the file holds, or will at the next write.
    bool damagedRecord_ = false;           ///< `sharedobj3` came from a damaged file, and no field has its values.
    std::vector<SavedField*> fields_;
};

} // namespace qm
