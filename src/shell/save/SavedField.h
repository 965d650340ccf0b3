#pragma once

#include "runtime/amf/Record.h"

#include <limits>

namespace qm {

class MainSave;

/// How a field and its key follow each other.
enum class Keeping {
    ReadBack,           ///< The field takes the stored value whenever the save is read.
    NotReadBack,        ///< Every run starts with the default.
    StoredAtEveryWrite, ///< Read back, and every write stores the field first.
};

/// Marks a field that the game cannot do without. A save whose key for it holds a value of another kind (a text or a
/// flag for a number), or a number that is not whole or lies outside the bounds, is damaged as a whole. A missing key
/// is no harm.
struct Vital {
    double least = std::numeric_limits<int>::min();
    double most = std::numeric_limits<int>::max();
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
    /// Whether a record may hold this value under the field's key, as far as the field knows.
    bool fits(const Record& record) const;

protected:
    SavedField(MainSave& save, std::string key, Keeping keeping);
    ~SavedField();

private:
    virtual Value value() const = 0;
    virtual void take(const Value& stored) = 0;
    virtual bool fits(const Value& stored) const = 0;

    MainSave& save_;
    std::string key_;
    Keeping keeping_;
};

} // namespace qm
