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
    void MainStorage_COPIED();
    void MainStorage_IOError();
    void RestoreMainStorage_COPIED();
    void RestoreMainStorage_IOError();
    void ReturnToTitle();
    void CloseGame();
    /// Hides the progress clip. False when the outcome is not this screen's to show.
    bool endBackup();
    void showFailure(std::string_view kind);

    ShellTimeline& shell_;
    SaveBackup& backup_;
    const ExitPanel& exitPanel_;
    App& app_;
    Scope scope_;
};

} // namespace qm
