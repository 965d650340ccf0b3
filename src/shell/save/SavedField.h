#pragma once

#include "runtime/amf/Value.h"

namespace qm {

class MainSave;

/// How a field and its key follow each other.
enum class Keeping {
    ReadBack,           ///< The field takes the stored value whenever the save is read.
    NotReadBack,        ///< Every run starts with the default.
    StoredAtEveryWrite, ///< Read back, and every write stores the field first.
};

/// What `MainSave` knows of a `Saved` field, whatever its type. The save must outlive it.
class SavedField {
public:
    SavedField(const SavedField&) = delete;
    SavedField& operator=(const SavedField&) = delete;

    /// Copies the field into `MainSave`; the next write carries it to the file.
    void store();
    /// Stores the field and writes the main save.
    void save();
    /// Takes the stored value into the field, if there is one of a fitting kind.
    void reload();

    Keeping keeping() const { return keeping_; }

protected:
    SavedField(MainSave& save, std::string key, Keeping keeping);
    ~SavedField();

private:
    virtual Value value() const = 0;
    virtual void take(const Value& stored) = 0;

    MainSave& save_;
    std::string key_;
    Keeping keeping_;
};

} // namespace qm
