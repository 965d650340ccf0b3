#include "shell/BackupScreen.h"

#include "platform/App.h"
#include "shell/ExitPanel.h"
#include "shell/Popup.h"
#include "shell/ShellTimeline.h"
#include "shell/save/SaveBackup.h"

namespace qm {

BackupScreen::BackupScreen(ShellTimeline& shell, SaveBackup& backup, const ExitPanel& exitPanel, App& app)
    : shell_(shell), backup_(backup), exitPanel_(exitPanel), scope_(shell.stage()) {
    shell_.onEnter(ShellFrame::Backup, scope_, [this] { enter(); });
    backup_.backedUp.connect(scope_, [this](bool copied) { backupEnded(copied); });
    backup_.restoreEnded.connect(scope_, [this](bool copied) { restoreEnded(copied); });
    // The next launch starts every timer and screen afresh from the restored file.
    scope_.onClick(shell_["RS_POP.RS_CLOSE"], [&app] { app.quit(); });
}

void BackupScreen::enter() {
    shell_["BKS"].onClick([this] { BackUpMainStorage(); });
    shell_["RS"].onClick([this] { RestoreBackUpMainStorage(); });
    shell_["ret"].onClick([this] { shell_.goTo(ShellFrame::Title); });
    closeOnClick(shell_["nofile"], "ret1");
    closeOnClick(shell_["copyFailed"], "okbtn");
}

void BackupScreen::BackUpMainStorage() {
    shell_["pros"].show();
    if (backup_.AutoBackup() != SaveBackup::Start::Begun) {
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

void BackupScreen::backupEnded(bool copied) {
    if (!shell_.on(ShellFrame::Backup)) {
        return;
    }
    shell_["pros"].hide();
    // An open exit panel shows the outcome itself.
    if (exitPanel_.isOpen()) {
        return;
    }
    if (copied) {
        shell_.goTo(ShellFrame::Title);
    } else {
        showFailure("backup");
    }
}

void BackupScreen::restoreEnded(bool copied) {
    if (copied) {
        shell_.goTo(ShellFrame::Title);
        shell_["RS_POP"].show();
    } else if (shell_.on(ShellFrame::Backup)) {
        shell_["pros"].hide();
        showFailure("restore");
    }
}

void BackupScreen::showFailure(std::string_view kind) {
    shell_["copyFailed"].gotoAndStop(kind);
    shell_["copyFailed"].show();
}

} // namespace qm
