/*
 * Asks for a rating on a single clip, where each question is a frame with its own buttons. The
 * dialogue can start on entering the map, and a milestone question when a level finishes; a set
 * NotRated stops both. Each question goes through show() and answer(), and then leaves in asking_
 * an action that repeats it if the clip is placed anew before the player has answered.
 */
#include "rewards/outreach/RatingPrompt.h"

#include "platform/Links.h"
#include "shell/Analytics.h"
#include "shell/ShellTimeline.h"
#include "shell/save/Progress.h"

#include <algorithm>
#include <array>

namespace qm {
namespace {

// Level 45 is left out: it leads to the dialogue.
constexpr std::array kMilestones{5, 15, 25, 35, 55, 65, 75, 85, 95};
constexpr double kShownY = 584;
constexpr double kSlideSeconds = 0.3;

} // namespace

RatingPrompt::RatingPrompt(ShellTimeline& shell, MainSave& save, const Progress& progress, Links& links,
                           std::string storePage)
    : shell_(shell), links_(links), storePage_(std::move(storePage)), NotRated{save, "NotRated", false},
      PromoSkipVar1{save, "PromoSkipVar1", false}, RateConfirm{save, "RateConfirm", false}, scope_(shell.stage()) {
    // The clip is placed first, so that a question still open is moved to it before the dialogue
    // can begin.
    shell_.onEnter(ShellFrame::Map, scope_, [this, &progress] {
        makeClip();
        if (*progress.PromoStart) {
            partTwoReached();
        }
    });
}

void RatingPrompt::partTwoReached() {
    if (!*NotRated && !*PromoSkipVar1) {
        RatePanelAppear();
    }
}

void RatingPrompt::levelFinished(int level) {
    // Finishing level 35 asks, while level 40 does not, as only the listed numbers count.
    if (!*NotRated && std::ranges::count(kMilestones, level) != 0) {
        RateAppearIn5(level);
    }
}

void RatingPrompt::RatePanelAppear() {
    // Set before any answer, so partTwoReached() cannot begin the dialogue twice. From here only
    // asking_ brings it back.
    PromoSkipVar1.save(true);
    show(State::Question);
    answer("yes_btn", [this] { RateApp(); });
    answer("NotReally", [this] { CloseRatepanel(); });
    asking_ = [this] { RatePanelAppear(); };
}

void RatingPrompt::RateApp() {
    show(State::AfterYes);
    answer("yes_btn1", [this] { agree(); });
    // No outcome is given, so NotRated stays false and the milestones go on asking.
    answer("NotReally1");
    asking_ = [this] { RateApp(); };
}

void RatingPrompt::CloseRatepanel() {
    show(State::AfterNo);
    answer("yes_btn2", [this] { agree(); });
    answer("NotReally2");
    asking_ = [this] { CloseRatepanel(); };
}

void RatingPrompt::RateAppearIn5(int level) {
    RateConfirm.save(true);
    show(State::Milestone);
    answer("yes_btn3", [this, level] { RateAppIn5(level); });
    answer("NotReally3", [this] { NothanksFun(); });
    answer("RemainLater");
    asking_ = [this, level] { RateAppearIn5(level); };
}

void RatingPrompt::RateAppIn5(int level) {
    GAnalytics_RateMe(level, "Rated");
    agree();
}

void RatingPrompt::NothanksFun() {
    NotRated.save(true);
}

void RatingPrompt::agree() {
    // Stored before the store page opens, since the player may not return to the app.
    NotRated.save(true);
    Ratingfun1();
}

void RatingPrompt::Ratingfun1() {
    links_.open(storePage_);
}

void RatingPrompt::makeClip() {
    RateMc = shell_.place("Rate_us", "RateMc1", "RateMc");
    RateMc->hide();
    // A question that is still open is asked again on the new clip, as when a first box leads from the end screen
    // of a milestone to the shelf.
    if (const Action question = std::exchange(asking_, {})) {
        // asking_ was emptied by the exchange, and the question fills it again itself.
        question();
    }
}

void RatingPrompt::show(State state) {
    // A milestone can be reached before the map has been entered, when no clip has been placed
    // yet.
    if (!RateMc) {
        makeClip();
    }
    Clip& prompt = *RateMc;
    prompt.gotoAndStop(static_cast<int>(state));
    prompt.show();
    // Only the panel is seen to slide: the dimming covers the stage from the first moment.
    const auto holdDimming = [&prompt] { prompt["dimming"].setY(kShownY - prompt.y()); };
    // At prompt y 0 the dimming gets 584, and at prompt y 584 it gets 0: the sum stays 584 during
    // the slide. This first call covers the moment before the tween's updates.
    holdDimming();
    prompt.scope().tween(prompt, kSlideSeconds, {.y = kShownY, .onUpdate = holdDimming});
}

void RatingPrompt::answer(std::string_view button, Action outcome) {
    scope_.onClick(RateMc->child(button), [this, outcome = std::move(outcome)] {
        RateMc->stopTweens();
        RateMc->hide();
        // Back to the start of the slide, or the next question would appear already in place.
        RateMc->setPosition({0, 0});
        // Cleared before the outcome runs, because the outcome may show a follow-up question that
        // sets asking_ again.
        asking_ = {};
        outcome();
    });
}

} // namespace qm
