/*
 * Runs the backup screen: its buttons start a copy through SaveBackup, whose signals bring the
 * outcome and lead to the title, a failure clip or a popup that quits the game. The buttons are
 * wired at each entry to the Backup frame, but the signals stay connected while this object lives,
 * so an outcome can arrive after the player has moved on. ExitPanel starts backups too, so
 * endBackup decides whether an outcome is shown here.
 */
#include "shell/BackupScreen.h"

#include "platform/App.h"
#include "shell/ExitPanel.h"
#include "shell/Popup.h"
#include "shell/ShellTimeline.h"
#include "shell/save/SaveBackup.h"

namespace qm {

BackupScreen::BackupScreen(ShellTimeline& shell, SaveBackup& backup, const ExitPanel& exitPanel, App& app)
    : shell_(shell), backup_(backup), exitPanel_(exitPanel), app_(app), scope_(shell.stage()) {
    shell_.onEnter(ShellFrame::Backup, scope_, [this] { enter(); });
    backup_.backedUp.connect(scope_, [this](bool copied) { copied ? MainStorage_COPIED() : MainStorage_IOError(); });
    backup_.restoreEnded.connect(
        scope_, [this](bool copied) { copied ? RestoreMainStorage_COPIED() : RestoreMainStorage_IOError(); });
    scope_.onClick(shell_["RS_POP.RS_CLOSE"], [this] { CloseGame(); });
}

void BackupScreen::enter() {
    shell_["BKS"].onClick([this] { BackUpMainStorage(); });
    shell_["RS"].onClick([this] { RestoreBackUpMainStorage(); });
    shell_["ret"].onClick([this] { ReturnToTitle(); });
    closeOnClick(shell_["nofile"], "ret1");
    closeOnClick(shell_["copyFailed"], "okbtn");
}

void BackupScreen::BackUpMainStorage() {
    shell_["pros"].show();
    // Only a begun copy keeps the progress clip up; the outcome handlers hide it.
    if (backup_.BackUpMainStorage() != SaveBackup::Start::Begun) {
        shell_["pros"].hide();
    }
}

void BackupScreen::RestoreBackUpMainStorage() {
    shell_["pros"].show();
    const SaveBackup::Start start = backup_.restore();
    if (start != SaveBackup::Start::Begun) {
        shell_["pros"].hide();
        shell_["nofile"].setVisible(start == SaveBackup::Start::NothingToCopy);
    }
}

void BackupScreen::MainStorage_COPIED() {
    if (endBackup()) {
        ReturnToTitle();
    }
}

void BackupScreen::MainStorage_IOError() {
    if (endBackup()) {
        showFailure("backup");
    }
}

// Unlike the other outcomes, this one does not check the frame: wherever the player is by now, a
// restored save leads to the title.
void BackupScreen::RestoreMainStorage_COPIED() {
    ReturnToTitle();
    shell_["RS_POP"].show();
}

void BackupScreen::RestoreMainStorage_IOError() {
    if (shell_.on(ShellFrame::Backup)) {
        shell_["pros"].hide();
        showFailure("restore");
    }
}

void BackupScreen::ReturnToTitle() {
    shell_.goTo(ShellFrame::Title);
}

void BackupScreen::CloseGame() {
    // The next launch starts every timer and screen afresh from the restored file.
    app_.quit();
}

bool BackupScreen::endBackup() {
    // A lookup raises ScriptError for a clip that is not there, so `pros` is touched only on this
    // screen's own frame.
    if (!shell_.on(ShellFrame::Backup)) {
        return false;
    }
    shell_["pros"].hide();
    // An open exit panel shows the outcome itself.
    return !exitPanel_.isOpen();
}

void BackupScreen::showFailure(std::string_view kind) {
    shell_["copyFailed"].gotoAndStop(kind);
    shell_["copyFailed"].show();
}

} // namespace qm
