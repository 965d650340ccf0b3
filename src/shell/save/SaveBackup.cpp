/*
 * Copies the main save to shared storage and back, as whole files, and decides when either copy
 * may replace the other. `prepareStorage` must come first, since it settles `permitCheck`, which
 * is true when the permission was refused. Both directions check the files' contents before
 * starting a copy in the background, and report from its callback. The fields change only when
 * `MainSave` reads the file again or salvages its record.
 */
#include "shell/save/SaveBackup.h"

#include "platform/Log.h"
#include "shell/save/CompletionSet.h"
#include "shell/save/MainSave.h"
#include "shell/save/SaveFiles.h"

namespace qm {
namespace {

bool succeeded(const Status& copy) {
    if (!copy) {
        logLine("not copied: " + copy.error());
    }
    return static_cast<bool>(copy);
}

} // namespace

void SaveBackup::prepareStorage(Action ready) {
    saveFiles_.removeLeftovers();
    askPermission([this, ready = std::move(ready)] {
        // Leftovers of the backup lie in shared storage and are cleared only once the permission
        // is given; those of the app's own saves need no answer.
        if (!permitCheck) {
            files_.removeLeftovers(backupPath().parent_path(), backupPath().filename().native());
        }
        UninstallRecover(ready);
    });
}

void SaveBackup::UninstallRecover(Action ready) {
    if (permitCheck || files_.exists(mainSavePath())) {
        ready();
    } else {
        // The file is only put in place here; its contents are judged when the main save is read
        // later.
        copyBack(Taking::AnyRecord, [ready = std::move(ready)](bool) { ready(); });
    }
}

void SaveBackup::CrashRecover() {
    if (permitCheck) {
        save_.salvage();
        return;
    }
    copyBack(Taking::WholeSave, [this](bool replaced) {
        // A copy that arrived must still prove whole when read; failing that, the fields take what
        // the damaged record offers.
        if (!replaced || save_.read() != MainSave::Found::Restored) {
            save_.salvage();
        }
    });
}

SaveBackup::Start SaveBackup::AutoBackup() {
    return backUp(true);
}

SaveBackup::Start SaveBackup::BackUpMainStorage() {
    return backUp(false);
}

SaveBackup::Start SaveBackup::backUp(bool keepingFinishedLevels) {
    // A write waits for the end of the event, and the copy is made from the file, so a pending one
    // has to reach the disk first.
    saveFiles_.flush();
    if (const auto obstacle = obstacleToCopying(mainSavePath())) {
        return *obstacle;
    }
    const std::optional<Record> main = wholeSaveIn(mainSavePath());
    const std::optional<Record> kept = wholeSaveIn(backupPath());
    const auto finished = [](const Record& save) {
        const std::shared_ptr<Record> completed = save.get("completed").asRecord();
        return completed ? CompletionSet::countIn(*completed) : 0;
    };
    // Without a whole backup the copy goes ahead, whatever state the main save is in. A whole
    // backup is kept if the main save is not whole, or, for `AutoBackup`, if it has fewer finished
    // levels: 10 against 12 is refused, 12 against 12 is copied.
    if (kept && (!main || (keepingFinishedLevels && finished(*main) < finished(*kept)))) {
        backedUp.emit(false);
    } else {
        outgoing_ = files_.copyAsync(mainSavePath(), backupPath(),
                                     [this](const Status& copy) { backedUp.emit(succeeded(copy)); });
    }
    return Start::Begun;
}

SaveBackup::Start SaveBackup::restore() {
    if (const auto obstacle = obstacleToCopying(backupPath())) {
        return *obstacle;
    }
    copyBack(Taking::WholeSave, [this](bool replaced) {
        if (replaced) {
            // Read before the signal, so that its listeners find the fields already restored.
            save_.read();
        }
        restoreEnded.emit(replaced);
    });
    return Start::Begun;
}

void SaveBackup::askPermission(Action answered) {
    permission_ = files_.askPermission([this, answered = std::move(answered)](bool granted) {
        onPerm(granted);
        // `obstacleToCopying` passes no action: the answer then only updates `permitCheck`, for
        // the player's next request.
        if (answered) {
            answered();
        }
    });
}

std::optional<SaveBackup::Start> SaveBackup::obstacleToCopying(const Files::Path& source) {
    if (permitCheck) {
        askPermission();
        return Start::NotPermitted;
    }
    return files_.exists(source) ? std::nullopt : std::optional(Start::NothingToCopy);
}

// Calls `done` at once with false when the backup does not meet `taking`, and otherwise when the
// copy has ended.
void SaveBackup::copyBack(Taking taking, std::function<void(bool replaced)> done) {
    if (!(taking == Taking::WholeSave ? wholeSaveIn(backupPath()) : readRecord(files_, backupPath()))) {
        done(false);
        return;
    }
    // Pending writes go out before the hold, so that none is left to land on top of the incoming
    // copy.
    saveFiles_.flush();
    saveFiles_.holdMainSave();
    incoming_ = files_.copyAsync(backupPath(), mainSavePath(), [this, done = std::move(done)](const Status& copy) {
        const bool replaced = succeeded(copy);
        // Released before `done`, which may read or salvage the main save, and both of these write
        // it again.
        saveFiles_.releaseMainSave(replaced);
        done(replaced);
    });
}

std::optional<Record> SaveBackup::wholeSaveIn(const Files::Path& file) const {
    std::optional<Record> record = readRecord(files_, file);
    return record && save_.isWhole(*record) ? std::move(record) : std::nullopt;
}

Files::Path SaveBackup::mainSavePath() const {
    return saveFiles_.pathOf(kMainSaveName);
}

} // namespace qm
