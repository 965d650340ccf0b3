#pragma once

#include "screens/map/Chapters.h"
#include "screens/map/Unlocks.h"
#include "shell/ShellTimeline.h"
#include "shell/save/Progress.h"

namespace qm {

class MapViews;
class Scroller;
class NoticePopup;
class Sound;

/// The level map: the control room, the way between the three views, and the tutorial that leads into level 1.
class LevelMapScreen {
public:
    LevelMapScreen(ShellTimeline& shell, const Library& classes, MainSave& save, Progress& progress,
                   const CompletionSet& completed, Sound& sound, NoticePopup& notice);

    /// The way back from a level or a failed load: goes to the map, which opens where the current level is.
    void comeBack();

    // These three need the shell to be on the map.
    /// Shows the strip, where the next button of part one's last level leads.
    void gameneter();
    /// Shows the strip because part two has opened, and remembers that it did.
    void gameneter1();
    /// Goes on to the views, if the control room is showing.
    void leaveControlRoom();

    /// The player has tapped a level that may be played, now the current one.
    Signal<> levelChosen;
    /// `gameneter` has shown the strip, and part two is open.
    Signal<> partTwoReached;
    /// A new strip has been made, with the scroller that drags it.
    Signal<Clip&, const Scroller&> stripBuilt;
    Signal<> earnAsked;

private:
    /// Where a build of the views opens.
    enum class Way { Strip, Town, Back };

    void enter();
    void showControlRoom();
    void gotoCtrlRoom();
    void goTomap(Way door);
    void showViews(Way mapStr);
    void wire(Scope& build);
    void showFirstView(Way mapStr);
    void showStrip();
    void panelopen();                          ///< Shows the chapter map.
    void panelsAppear(const Chapter& chapter); ///< A tap on a chapter.
    void openChapterFirsts();
    void onSlideChange(int level); ///< A tap on a level.
    void LoadCheck();              ///< Starts the current level, or says why not.
    void panelblock();             ///< A tap on the fog over part two.
    void onEarnFun() { earnAsked.emit(); }
    void HomebtnFun();  ///< Home on a view.
    void HomebtnFun1(); ///< Home in the control room.
    void skipPromo();   ///< Ends the tutorial on a view.
    void skipPromo1();  ///< Ends it in the control room.
    bool inTutorial() const { return !*TutorialVar4; }
    Unlocks unlocks() const { return Unlocks::of(*progress_.arrWaitingRemove, completed_); }
    Clip& TGame1() const { return shell_["TGame1"]; }

    ShellTimeline& shell_;
    const Library& classes_;
    MainSave& save_;
    Progress& progress_;
    const CompletionSet& completed_;
    Sound& sound_;
    NoticePopup& notice_;

    Saved<int> LevelSelect{save_, "LevelSelect", 0}; ///< The current chapter; 0 before any.
    Saved<int> gCount1{save_, "gCount1", 0};         ///< How many levels were finished when the views were last built.
    Saved<bool> TutorialRef{save_, "TutorialRef", false};   ///< The map has been reached.
    Saved<bool> TutorialVar1{save_, "TutorialVar1", false}; ///< So has the control room.
    Saved<bool> TutorialVar2{save_, "TutorialVar2", false}; ///< One of its doors has been taken.
    Saved<bool> TutorialVar4{save_, "TutorialVar4", false}; ///< The tutorial is over.
    /// In this run, the chapters' first levels have been opened.
    Saved<bool> SaveWaitingRemove{save_, "SaveWaitingRemove", false, Keeping::NotReadBack};
    /// In this run, the strip has been shown for the fiftieth finished level.
    Saved<bool> GameCompleted{save_, "GameCompleted", false, Keeping::NotReadBack};

    bool menuclicked = false;   ///< The map is being entered by `comeBack`.
    bool startFin = false;      ///< The views have stood long enough for a tap on a level to be meant.
    MapViews* views_ = nullptr; ///< Valid while the map stands on its frame of views.
    Scope scope_;
};

} // namespace qm
