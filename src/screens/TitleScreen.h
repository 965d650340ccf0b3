#pragma once

#include "shell/ShellTimeline.h"
#include "shell/save/Progress.h"

namespace qm {

class Comics;
class LanguageChoice;
class ProfileScreen;
class Sound;
class Wallet;

/// The hub between all activities, built afresh on every entry. On the first run it leads on to the languages.
class TitleScreen {
public:
    TitleScreen(ShellTimeline& shell, MainSave& save, const LanguageChoice& language, Sound& sound, Wallet& wallet,
                const Progress& progress, const ProfileScreen& profile, const Comics& comics);

    /// The new panel, for those who look after a part of it: the news, the carousel and the treasure button's look.
    Signal<Clip&> shown;
    /// Start, the missions or the earn-coins button was pressed; told before the button acts.
    Signal<> playBegun;
    Signal<> earnAsked;
    Signal<> shareAsked;
    Signal<> exitAsked;

private:
    void enter();
    void markFirstVisit();
    void wireButtons(Clip& panel);
    void onclickstartFun();
    void onachieveww(); ///< The missions button.
    void onEarnFun2();
    void onclicksetting() { leaveFor(ShellFrame::Settings); }
    void onclickprofile() { leaveFor(ShellFrame::Profile); }
    void gotoTreasure() { leaveFor(ShellFrame::Shelf); }
    void SaveFun() { leaveFor(ShellFrame::Backup); }
    void BackToStart() { shell_.goTo(ShellFrame::Preloader); }
    void fun(); ///< The share button.
    void setUpSideMenu(Clip& menu);
    void FFun(const Clip& nameboard) const; ///< Shows the player's name and avatar.
    void close_scroll(Clip& menu);          ///< Slides the side menu in or out.
    void leaveFor(ShellFrame frame);

    ShellTimeline& shell_;
    MainSave& save_;
    const LanguageChoice& language_;
    Sound& sound_;
    Wallet& wallet_;
    const Progress& progress_;
    const ProfileScreen& profile_;
    const Comics& comics_;
    // Two marks that the title has been reached since the install.
    Saved<bool> saved{save_, "saved", false};
    Saved<bool> IEntered{save_, "IEntered", false};
    Scope scope_;
};

} // namespace qm
