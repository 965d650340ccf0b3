/*
 * Animates one box clip for two acts, the award and the opening. Both begin in dropIn(), which
 * resets the clip, sets its frames and lets the box fall, and both end in BoxFalse(). Taps, tweens
 * and delays of a showing hang on showing_, so clearing it cancels them together. The clip is
 * placed on entering the title, which must come before any other call.
 */
#include "rewards/treasure/TreasurePopup.h"

#include "shell/Sound.h"
#include "shell/save/Progress.h"

namespace qm {
namespace {

constexpr double kLandedY = 500;
constexpr double kLandedScale = 1.2;
constexpr double kDropSeconds = 0.3;
constexpr Millis kOpeningShown{2500};

} // namespace

TreasurePopup::TreasurePopup(ShellTimeline& shell, Sound& sound, const Progress& progress)
    : sound_(sound), progress_(progress), showing_(shell.stage()), scope_(shell.stage()) {
    shell.onEnter(ShellFrame::Title, scope_, [this, &shell] {
        TreGet = shell.place("TreGet_mc", "tremc", "TreGet");
        TreGet->child("close_btn").onClick([this] { closeTrea(); });
        // Puts the new clip in its resting state and drops what was still pending for the earlier
        // one.
        BoxFalse();
    });
}

void TreasurePopup::showAward(const Tier& tier, Action landed) {
    sound_.soundOff();
    dropIn(tier, Act::Award, std::move(landed));
    // Comes after dropIn(), which has just moved Box.mc from its empty frame to the one for the
    // award.
    TreGet->child("Box.mc.shut").gotoAndStop(tier.number);
}

void TreasurePopup::onBoxTap(Action action) {
    // Has to be called after dropIn(), whose reset would drop the handler.
    showing_.onClick(TreGet->child("Box"), std::move(action));
}

void TreasurePopup::holdOpen() {
    TreGet->child("close_btn").hide();
}

void TreasurePopup::showOpening(const Tier& tier) {
    dropIn(tier, Act::Opening, [this] {
        TreGet->child("Box.mc.mc").gotoAndPlay(2);
        // Counted from the landing, so the popup is up for about 0.3 + 2.5 = 2.8 seconds unless
        // closed earlier.
        showing_.after(kOpeningShown, [this] { BoxFalse(); });
    });
    Clip& opening = TreGet->child("Box.mc.mc");
    for (const char* part : {"body", "lid", "raisedLid"}) {
        opening[part].gotoAndStop(tier.number);
    }
    opening["coins"].setArgument("count", tier.coins);
    opening["gems"].setArgument("count", tier.gems);
    opening.addFrameScript("burst", [this] { sound_.Playsound1("itemcollect_2"); });
    opening.gotoAndPlay(2);
}

void TreasurePopup::BoxFalse() {
    // Cleared first, or a running fall would go on moving the box after the reset below.
    showing_.clear();
    TreGet->hide();
    // Frames without art, so that nothing goes on playing out of sight.
    TreGet->child("ray").gotoAndStop("none");
    Clip& box = TreGet->child("Box");
    box["mc"].gotoAndStop("none");
    // Position 0 and scale 1 are where the next fall starts, since dropIn() only gives the tween
    // its end.
    box.setY(0);
    box.setScale(1, 1);
}

void TreasurePopup::dropIn(const Tier& tier, Act act, Action landed) {
    // Lets a new showing interrupt an old one: the old delay can no longer hide the new box.
    BoxFalse();
    TreGet->show();
    // Needed because holdOpen() may have hidden the button in an earlier showing.
    TreGet->child("close_btn").show();
    TreGet->child("heading").gotoAndStop(static_cast<int>(act));
    Clip& ray = TreGet->child("ray");
    ray.gotoAndStop(tier.number);
    // For an opening the rays are there during the fall; for an award they appear when the box
    // lands.
    ray.setVisible(act == Act::Opening);
    Clip& box = TreGet->child("Box");
    box.gotoAndStop(tier.number);
    box["mc"].gotoAndStop(static_cast<int>(act));
    showing_.tween(box, kDropSeconds,
                   {.y = kLandedY,
                    .scaleX = kLandedScale,
                    .scaleY = kLandedScale,
                    .onComplete = [&ray, landed = std::move(landed)] {
                        ray.show();
                        landed();
                    }});
}

void TreasurePopup::closeTrea() {
    BoxFalse();
    if (!*progress_.levelComplete1) {
        sound_.Playsound1("clap");
    }
}

} // namespace qm
