/*
 * Handles the back key and the exit panel, whose visibility is its only open or closed state.
 * Quitting closes the app, or inside a level closes the panel and asks the level's host to leave.
 * A backup's outcome arrives by the signal that BackupScreen also hears.
 */
#include "shell/ExitPanel.h"

#include "platform/App.h"
#include "shell/CurrentLevel.h"
#include "shell/ShellTimeline.h"
#include "shell/Sound.h"
#include "shell/save/SaveBackup.h"

namespace qm {

ExitPanel::ExitPanel(ShellTimeline& shell, CurrentLevel& level, SaveBackup& backup, Sound& sound, App& app)
    : shell_(shell), level_(level), backup_(backup), sound_(sound), app_(app), panel_(shell["exit_panel"]),
      scope_(shell.stage()) {
    scope_.onClick(panel_["exit_btn"], [this] { quitFun(); });
    scope_.onClick(panel_["enter_inside"], [this] { Enter_in(); });
    scope_.onClick(panel_["BackupBtn"], [this] { DoAutoBackup(); });
    backup_.backedUp.connect(scope_, [this](bool copied) { showBackupOutcome(copied); });
}

void ExitPanel::buttonPressed() {
    // News must be tested first, since it also lies after Preloader, where the key would toggle
    // the panel. Frames before Preloader ignore the key.
    if (shell_.on(ShellFrame::News)) {
        shell_.goTo(ShellFrame::Title);
    } else if (shell_.frame() >= ShellFrame::Preloader) {
        buttonPressed1();
    }
}

void ExitPanel::buttonPressed1() {
    sound_.btnSoundFun();
    toggling.emit();
    if (isOpen()) {
        init_fun();
    } else {
        exit_viewfun();
    }
}

void ExitPanel::exit_viewfun() {
    panel_["ext_txt"].gotoAndStop(level_ ? "level" : "game");
    // The clips are reset at each opening, because an earlier backup may have left its outcome
    // showing.
    panel_["backup2"].show();
    panel_["okbtn"].hide();
    panel_["backupFailed"].hide();
    panel_.gotoAndStop("open");
    panel_.show();
}

void ExitPanel::init_fun() {
    panel_.hide();
    panel_.gotoAndStop("closed");
}

void ExitPanel::quitFun() {
    sound_.btnSoundFun();
    if (level_) {
        init_fun();
        level_.leave();
    } else {
        app_.quit();
    }
}

void ExitPanel::Enter_in() {
    sound_.btnSoundFun();
    init_fun();
}

void ExitPanel::DoAutoBackup() {
    backup_.BackUpMainStorage();
}

void ExitPanel::showBackupOutcome(bool copied) {
    // A closed panel ignores the outcome; BackupScreen shows it if the player is there.
    if (isOpen()) {
        panel_["backup2"].hide();
        panel_["okbtn"].setVisible(copied);
        panel_["backupFailed"].setVisible(!copied);
    }
}

} // namespace qm
