#pragma once

#include "runtime/Clip.h"
#include "shell/save/Saved.h"

namespace qm {

class Links;
class ShellTimeline;
struct Progress;

/// Asks the player to rate the game: in a short dialogue once, when part two has opened, and at every milestone level
/// until they have agreed or declined for good.
class RatingPrompt {
public:
    RatingPrompt(ShellTimeline& shell, MainSave& save, const Progress& progress, Links& links, std::string storePage);

    /// Begins the dialogue, unless it has been held before.
    void partTwoReached();
    void levelFinished(int level);

private:
    /// The frames of the class `Rate_us`.
    enum class State { Question = 1, AfterYes, AfterNo, Milestone };

    void RatePanelAppear();
    void RateApp();
    void CloseRatepanel();
    void RateAppearIn5(int level);
    void RateAppIn5(int level);
    void NothanksFun();
    void agree();
    /// Opens the game's store page.
    void Ratingfun1();

    void makeClip();
    void show(State state);
    /// A click on `button` puts the prompt away and then does `outcome`.
    void answer(
        std::string_view button, Action outcome = [] {});

    ShellTimeline& shell_;
    Links& links_;
    std::string storePage_;
    Saved<bool> NotRated;      ///< True once the player has agreed or declined for good: nothing more is asked.
    Saved<bool> PromoSkipVar1; ///< The dialogue has been begun.
    Saved<bool> RateConfirm;   ///< A milestone's invitation has been shown.
    ClipRef RateMc;
    Action asking_; ///< Shows the question that is open, until it is answered.
    Scope scope_;
};

} // namespace qm
