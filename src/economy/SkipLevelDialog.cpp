#include "economy/SkipLevelDialog.h"

#include "contract/CommonCode.h"
#include "economy/EarnCoinsPanel.h"
#include "economy/HelpCounters.h"
#include "economy/Wallet.h"
#include "shell/CurrentLevel.h"
#include "shell/ShellTimeline.h"
#include "shell/Sound.h"
#include "shell/save/Progress.h"

namespace qm {

SkipLevelDialog::SkipLevelDialog(ShellTimeline& shell, CurrentLevel& level, CommonCode& common, Progress& progress,
                                 Sound& sound, Wallet& wallet, HelpCounters& counters, EarnCoinsPanel& earnPanel)
    : common_(common), progress_(progress), sound_(sound), wallet_(wallet), counters_(counters), earnPanel_(earnPanel),
      scope_(shell.stage()) {
    shell.onEnter(ShellFrame::Title, scope_, [this, &shell] {
        mcSkiplevelContainer = shell.place("levelskip_mc", "Lskip", "mcSkiplevelContainer");
        close();
    });
    wallet_.updated.connect(scope_, [this] { updatelevelPanel(); });
    level.ended.connect(scope_, [this] { withdraw(); });
}

void SkipLevelDialog::deductSkiplevelkeys(HelpAnswer answer) {
    funSuccesslevel = std::move(answer);
    mcSkiplevelContainer->gotoAndStop("open");
    mcSkiplevelContainer->show();
    mcSkiplevel = mcSkiplevelContainer->child("mcSkiplevel");
    scope_.on(*mcSkiplevel, Input::Click, [this](const InputEvent& click) { mcSkiplevelAction(click.target.name()); });
    updatelevelPanel();
}

void SkipLevelDialog::updatelevelPanel() {
    if (!mcSkiplevel) {
        return;
    }
    mcSkiplevel->gotoAndStop(wallet_.coins() >= REQUIRED_SKIP_LEVEL_COINS ? "offer" : "short");
    updateCoinsSkiplevel();
}

void SkipLevelDialog::updateCoinsSkiplevel() {
    mcSkiplevel->child("Kpanel.txtCoins").setText(std::to_string(wallet_.coins()));
    mcSkiplevel->child("price").setText(std::to_string(REQUIRED_SKIP_LEVEL_COINS));
}

void SkipLevelDialog::mcSkiplevelAction(const std::string& button) {
    if (button == "btnConfirm") {
        sound_.btnSoundFun();
        LeveldeductCoins();
    } else if (button == "btnClose") {
        sound_.btnSoundFun();
        close()(false);
    }
}

void SkipLevelDialog::LeveldeductCoins() {
    if (!wallet_.pay(REQUIRED_SKIP_LEVEL_COINS)) {
        earnPanel_.earnCoins(EarnCoinsPanel::SKIP_LEVEL_EARN_COINS);
        return;
    }
    progress_.levelComplete.store(true);
    progress_.levelComplete1.store(true);
    counters_.countLevelSkip();
    common_.pausevar = false;
    close()(true);
}

HelpAnswer SkipLevelDialog::close() {
    mcSkiplevelContainer->hide();
    mcSkiplevelContainer->gotoAndStop("closed");
    return std::exchange(funSuccesslevel, {});
}

} // namespace qm
