#pragma once

#include "platform/Files.h"
#include "runtime/Signal.h"
#include "runtime/amf/Record.h"

namespace qm {

class MainSave;
class SaveFiles;

/// The copy of the main save in shared storage, which outlives the app. Copies run in the background and replace their
/// target whole or not at all; neither file is ever replaced by one that is not a whole save while it is one itself.
class SaveBackup {
public:
    /// What became of a request.
    enum class Start {
        Begun,         ///< `backedUp` or `restoreEnded` will tell how it went, perhaps at once.
        NotPermitted,  ///< The permission has been asked for again; the request is not repeated.
        NothingToCopy, ///< The file to copy is not there.
    };

    SaveBackup(Files& files, SaveFiles& saveFiles, MainSave& save)
        : files_(files), saveFiles_(saveFiles), save_(save) {}

    /// At launch: clears away what interrupted writes left, asks for the permission and, after a reinstall, brings
    /// the main save back. Then calls `ready`, however that went.
    void prepareStorage(Action ready);
    /// Replaces a main save that is not whole, if there is a whole backup to do it with; otherwise the game goes on
    /// with what can be salvaged of it. Nothing is reported.
    void CrashRecover();

    /// Copies the main save, as last written, over the backup, unless the backup holds more finished levels.
    Start AutoBackup();
    /// The same, asked for by the player, who may replace a backup that is further on.
    Start BackUpMainStorage();
    /// Copies the backup over the main save and gives the fields its values.
    Start restore();

    Signal<bool> backedUp;     ///< False when the copy failed.
    Signal<bool> restoreEnded; ///< False when it failed and the main save is as it was.

private:
    void askPermission(Action answered = {});
    void onPerm(bool granted) { permitCheck = !granted; }
    void UninstallRecover(Action ready);
    Start backUp(bool keepingFinishedLevels);
    std::optional<Start> obstacleToCopying(const Files::Path& source);
    /// The whole save that a file holds.
    std::optional<Record> wholeSaveIn(const Files::Path& file) const;
    /// What a backup must be to be copied over the main save.
    enum class Taking {
        WholeSave, ///< Over a main save that is there.
        AnyRecord, ///< Where there is none, so that what can be is salvaged from a damaged backup.
    };
    void copyBack(Taking taking, std::function<void(bool replaced)> done);
    Files::Path mainSavePath() const;
    const Files::Path& backupPath() const { return files_.places().backup; }

    Files& files_;
    SaveFiles& saveFiles_;
    MainSave& save_;
    bool permitCheck = false; ///< The storage permission was refused.
    Request permission_;
    Request outgoing_;
    Request incoming_;
};

} // namespace qm
