#pragma once

#include "runtime/Scope.h"

namespace qm {

class App;
class ExitPanel;
class SaveBackup;
class ShellTimeline;

/// The screen on which the player backs the game up or restores it, and its popups.
class BackupScreen {
public:
    BackupScreen(ShellTimeline& shell, SaveBackup& backup, const ExitPanel& exitPanel, App& app);

private:
    void enter();
    void BackUpMainStorage();
    void RestoreBackUpMainStorage();
    void backupEnded(bool copied);
    void restoreEnded(bool copied);
    void showFailure(std::string_view kind);

    ShellTimeline& shell_;
    SaveBackup& backup_;
    const ExitPanel& exitPanel_;
    Scope scope_;
};

} // namespace qm
