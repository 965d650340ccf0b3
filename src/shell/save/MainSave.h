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
        Nothing,      ///< No file or an empty one: a first launch.
        Restored,     ///< A whole save; the fields hold its values.
        WithoutCoins, ///< A record that this game did not finish writing. It is kept; no field is touched.
        Damaged,      ///< No record. A copy is kept beside the file; record and fields stay as they were.
    };

    explicit MainSave(SaveFiles& files) : files_(files) {}
    MainSave(const MainSave&) = delete;
    MainSave& operator=(const MainSave&) = delete;

    /// Reads the file, and creates it empty when there is none.
    Found read();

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
    std::vector<SavedField*> fields_;
};

} // namespace qm
