/*
 * Runs the exchange of coins for gems, from choosing a step to claiming the result. Two steppers
 * move together, and Convertgems pays for the step they show. The animation then plays to its last
 * frame, where enableFun wires the claim. The flag choosing_ separates the two phases: once paid,
 * the steps are locked until convertfun opens the panel again.
 */
#include "economy/GemConversion.h"

#include "economy/Wallet.h"
#include "shell/ShellTimeline.h"

namespace qm {
namespace {

constexpr int kNothingChosen = 1;
constexpr double kIdleAlpha = 0.35;

// The first frame counts as 0 without a look at its label. Any other label must begin with a
// number, or stoi throws.
int amountOf(const Clip& stepper) {
    return stepper.currentFrame() == kNothingChosen ? 0 : std::stoi(stepper.currentLabel());
}

} // namespace

GemConversion::GemConversion(Clip& panel, ShellTimeline& shell, Wallet& wallet)
    : panel_(panel), coinC(panel["coinC"]), AnimateMc(panel["AnimateMc"]), gemC(AnimateMc["gemC"]), shell_(shell),
      wallet_(wallet) {
    panel["plus"].onPress([this] { plusCoins(); });
    panel["minus"].onPress([this] { minusCoins(); });
    panel["convert"].onPress([this] { Convertgems(); });
    panel["btnClose"].onPress([this] { CloseConvertPanel(); });
    AnimateMc.addFrameScript(AnimateMc.totalFrames(), [this] { enableFun(); });
    for (Clip* const once : {&panel["Mc"], &panel["AnimateCircle"]}) {
        // Played from frame 2, these clips run through once and halt on coming round to frame 1.
        once->addFrameScript(1, [once] { once->stop(); });
    }
}

void GemConversion::convertfun() {
    AnimateMc.gotoAndStop(1);
    setChoosing(true);
    showStep(kNothingChosen);
    panel_.show();
}

void GemConversion::plusCoins() {
    if (choosing_) {
        showStep(coinC.currentFrame() + 1);
        panel_["Mc"].gotoAndPlay(2);
    }
}

void GemConversion::minusCoins() {
    if (choosing_) {
        showStep(coinC.currentFrame() - 1);
    }
}

// Both steppers get the same frame, which pairs each price with its gems. Hiding "minus" on frame
// 1 and "plus" on the last frame keeps the choice in range.
void GemConversion::showStep(int frame) {
    for (Clip* const stepper : {&coinC, &gemC}) {
        stepper->gotoAndStop(frame);
        stepper->child("amount").setText(std::to_string(amountOf(*stepper)));
    }
    const bool chosen = frame > kNothingChosen;
    AnimateMc["TextMc"].gotoAndStop(chosen ? "chosen" : "prompt");
    panel_["minus"].setVisible(chosen);
    panel_["plus"].setVisible(frame < coinC.totalFrames());
}

void GemConversion::Convertgems() {
    if (!choosing_ || coinC.currentFrame() == kNothingChosen) {
        return;
    }
    const int Tcoin = amountOf(coinC);
    const int TGem = amountOf(gemC);
    // When payment fails, choosing_ stays true and the player can pick a smaller step.
    if (!wallet_.pay(Tcoin, TGem)) {
        tooFewCoins.emit();
        return;
    }
    setChoosing(false);
    // Input stays off until enableFun runs on the animation's last frame.
    shell_.setInput(false);
    AnimateMc.gotoAndPlay(2);
    panel_["AnimateCircle"].gotoAndPlay(2);
}

void GemConversion::enableFun() {
    AnimateMc.stop();
    shell_.setInput(true);
    AnimateMc["Claim"].onClick([this] { Claimgems(); });
}

void GemConversion::Claimgems() {
    panel_.hide();
    closed.emit(true);
}

void GemConversion::CloseConvertPanel() {
    // Once paid, closing counts as claiming, so closed still reports true.
    if (!choosing_) {
        Claimgems();
        return;
    }
    panel_.hide();
    closed.emit(false);
}

void GemConversion::setChoosing(bool choosing) {
    choosing_ = choosing;
    for (const std::string_view control : {"plus", "minus", "convert"}) {
        panel_[control].setAlpha(choosing ? 1 : kIdleAlpha);
    }
}

} // namespace qm
