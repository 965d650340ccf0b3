#pragma once

#include "rewards/treasure/Shelf.h"
#include "shell/ShellTimeline.h"

namespace qm {

class NoticePopup;
class Sound;
class TreasurePopup;
class Treasury;
class Wallet;

/// The cabinet of treasure boxes: a view of the `Treasury`, built for each visit and after each opening.
class ShelfScreen {
public:
    ShelfScreen(ShellTimeline& shell, Sound& sound, Wallet& wallet, Treasury& treasury, TreasurePopup& popup,
                NoticePopup& notice);

    /// Lights the title's treasure button while a box waits.
    void markButton(Clip& Treasure_btn) const;

    /// The player asks for a rewarded video, to pass the time beside a running timer.
    Signal<> videoAsked;

private:
    void enter();
    void showBalances();
    void showBoxes();
    void showTimer(int place, const Tier& tier);
    void onclickFun(int place);
    void videoWatched();
    void TweenFun(int firstMoved);
    void tweenEndFun() { sliding_ = false; }
    Clip& part(std::string_view stem, int place) const;

    ShellTimeline& shell_;
    Sound& sound_;
    const Wallet& wallet_;
    Treasury& treasury_;
    TreasurePopup& popup_;
    NoticePopup& notice_;
    ClipRef Box;
    bool sliding_ = false; ///< The boxes are moving up, and take no tap.
    Scope scope_;
};

} // namespace qm
