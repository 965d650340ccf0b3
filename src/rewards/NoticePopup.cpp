/*
 * Shows one notice at a time on a clip that is placed on entering the title. `show` slides the
 * notice in at once or, while the level is busy, leaves a task in `waiting_` that looks again on
 * every tick. The OK button leads to `confirm`, which puts the clip back and tells the listeners
 * which notice it was.
 */
#include "rewards/NoticePopup.h"

namespace qm {
namespace {

constexpr double kShownY = 584;
constexpr double kSlideSeconds = 0.3;

} // namespace

NoticePopup::NoticePopup(ShellTimeline& shell, const CurrentLevel& level) : level_(level), scope_(shell.stage()) {
    shell.onEnter(ShellFrame::Title, scope_, [this, &shell] {
        MissionGet = shell.place("Mission_mc", "misMc", "MissionGet");
        MissionGet->hide();
        MissionGet->child("ok_btn").onClick([this] { confirm(); });
    });
}

void NoticePopup::show(Notice notice) {
    // Cancelled before anything else, so that an older notice still waiting cannot appear over the
    // newer one.
    waiting_.cancel();
    if (!MissionGet) {
        return;
    }
    if (!levelBusy()) {
        slideIn(notice);
        return;
    }
    waiting_ = scope_.onTick([this, notice] {
        if (!levelBusy()) {
            waiting_.cancel();
            slideIn(notice);
        }
    });
}

bool NoticePopup::levelBusy() const {
    // With no level running there is nothing to wait for.
    if (!level_) {
        return false;
    }
    const LevelStatus status = level_->status();
    return status.locked || status.finishing;
}

void NoticePopup::slideIn(Notice notice) {
    if (!MissionGet) {
        return;
    }
    // The frame number is the notice itself, and `confirm` reads it back from there; no other
    // field remembers it.
    MissionGet->gotoAndStop(static_cast<int>(notice));
    MissionGet->show();
    MissionGet->scope().tween(*MissionGet, kSlideSeconds, {.y = kShownY});
}

void NoticePopup::confirm() {
    MissionGet->stopTweens();
    MissionGet->hide();
    // Undoes the slide, so that the next notice starts from the same place. The signal comes last,
    // when the clip is already hidden and a listener can show another notice.
    MissionGet->setPosition({0, 0});
    confirmed.emit(static_cast<Notice>(MissionGet->currentFrame()));
}

} // namespace qm
