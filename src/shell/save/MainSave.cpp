#include "shell/save/MainSave.h"

#include "shell/save/Migration.h"
#include "shell/save/SaveFiles.h"

namespace qm {

MainSave::Found MainSave::read() {
    SaveFiles::Contents contents = files_.open(kMainSaveName);
    if (contents.damaged) {
        files_.keepDamaged(kMainSaveName);
        return Found::Damaged;
    }
    if (!contents.record) {
        return Found::Nothing;
    }
    sharedobj3 = std::move(*contents.record);
    if (!sharedobj3.has("tcoin")) {
        return Found::WithoutCoins;
    }
    retriveDatas1();
    return Found::Restored;
}

void MainSave::MainStorage() {
    for (SavedField* field : fields_) {
        if (field->keeping() == Keeping::StoredAtEveryWrite) {
            field->store();
        }
    }
    files_.write(kMainSaveName, sharedobj3);
}

void MainSave::retriveDatas1() {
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
