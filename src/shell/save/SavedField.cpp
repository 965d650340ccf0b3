/*
 * Keeps a field in its save's list from construction to destruction, and passes its value to and
 * from that save under its key.
 */
#include "shell/save/SavedField.h"

#include "shell/save/MainSave.h"

namespace qm {

SavedField::SavedField(MainSave& save, std::string key, Keeping keeping)
    : save_(save), key_(std::move(key)), keeping_(keeping) {
    save_.fields_.push_back(this);
}

SavedField::~SavedField() {
    std::erase(save_.fields_, this);
}

void SavedField::store() {
    save_.store(key_, value());
}

void SavedField::save() {
    store();
    save_.MainStorage();
}

bool SavedField::fits(const Record& record) const {
    const Value& stored = record.get(key_);
    // Null passes before the typed check, so only a value that is present can be judged damaged.
    return stored.isNull() || fits(stored);
}

void SavedField::reload() {
    take(save_.stored(key_));
}

} // namespace qm
