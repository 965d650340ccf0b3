/*
 * Moves values between the save file, the record in memory and the registered fields. Reading
 * fills the fields only from a whole save; a damaged record waits in memory until `salvage` or
 * another `read`.
 */
#include "shell/save/MainSave.h"

#include "shell/save/Migration.h"
#include "shell/save/SaveDigest.h"
#include "shell/save/SaveFiles.h"

#include <algorithm>

namespace qm {

MainSave::Found MainSave::read() {
    SaveFiles::Contents contents = files_.open(kMainSaveName);
    if (contents.record) {
        sharedobj3 = std::move(*contents.record);
        damagedRecord_ = !isWhole(sharedobj3);
        if (!damagedRecord_) {
            retriveDatas1();
            return Found::Restored;
        }
    }
    if (contents.record || contents.damaged) {
        files_.keepDamaged(kMainSaveName);
        return Found::Damaged;
    }
    return Found::Nothing;
}

bool MainSave::isWhole(const Record& record) const {
    return record.has("tcoin") && sealHolds(record) &&
           std::ranges::all_of(fields_, [&record](const SavedField* field) { return field->fits(record); });
}

// The flag is cleared as it is tested, so a second call, or one after a whole save was read, does
// nothing.
void MainSave::salvage() {
    if (std::exchange(damagedRecord_, false)) {
        retriveDatas1();
    }
}

void MainSave::MainStorage() {
    for (SavedField* field : fields_) {
        if (field->keeping() == Keeping::StoredAtEveryWrite) {
            field->store();
        }
    }
    // Sealed after the fields are stored, since the digest must cover their latest values.
    seal(sharedobj3);
    files_.write(kMainSaveName, sharedobj3);
}

void MainSave::retriveDatas1() {
    // Migration comes first because fields may read the lists it builds; `restored` comes last,
    // when the fields are filled.
    migrateOlderKeys(sharedobj3);
    for (SavedField* field : fields_) {
        if (field->keeping() != Keeping::NotReadBack) {
            field->reload();
        }
    }
    MainStorage();
    restored.emit();
}

} // namespace qm
