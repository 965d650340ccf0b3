/*
 * Pauses the game when the app goes away and resumes it in two steps: Activate restores the frame
 * rate, and continueFun, from the popup's button, lets the level go on. levelStopped_ carries the
 * debt between them, so that only a level stopped here is resumed.
 */
#include "shell/Lifecycle.h"

#include "contract/CommonCode.h"
#include "runtime/Stage.h"
#include "shell/CurrentLevel.h"
#include "shell/ShellTimeline.h"
#include "shell/Sound.h"

namespace qm {
namespace {

constexpr int kFrameRate = 24;

} // namespace

Lifecycle::Lifecycle(ShellTimeline& shell, CurrentLevel& level, CommonCode& common, Sound& sound, MainSave& save)
    : shell_(shell), level_(level), common_(common), sound_(sound), save_(save), scope_(shell.stage()) {
    shell_.onEnter(ShellFrame::Preloader, scope_, [this] {
        listening_ = true;
        shell_["popupMc"].hide();
        scope_.onPress(shell_["popupMc.continu"], [this] { continueFun(); });
    });
    // A level that ended while stopped must not pass its pending resume on to the next one.
    level_.ended.connect(scope_, [this] { levelStopped_ = false; });
}

void Lifecycle::deActivate() {
    if (!listening_) {
        return;
    }
    sound_.soundOff();
    shell_["popupMc"].show();
    if (level_) {
        pauseLevel();
    }
    // Written after pauseLevel, which first takes the sound switches back from the level's copies.
    save_.MainStorage();
    shell_.stage().setFrameRate(0);
}

void Lifecycle::Activate() {
    shell_.stage().setFrameRate(kFrameRate);
}

void Lifecycle::continueFun() {
    sound_.btnSoundFun();
    shell_["popupMc"].hide();
    if (!level_) {
        return;
    }
    // Open level settings keep the game paused after the popup has closed.
    if (!level_->settingsOpen()) {
        common_.pausevar = false;
    }
    if (std::exchange(levelStopped_, false) && level_->inPlay()) {
        level_->resume();
    }
}

void Lifecycle::pauseLevel() {
    common_.pausevar = true;
    pausingLevel.emit();
    sound_.takeBackFrom(common_);
    level_.storeRecord();
    if (level_->inPlay()) {
        level_->removel();
        levelStopped_ = true;
    }
}

} // namespace qm
