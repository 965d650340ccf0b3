/*
 * Runs the map frame: the control room, the chapter map, a chapter's levels and part two's strip.
 * showViews() builds the views and picks the first one; their signals then lead to the handlers
 * here. A tapped level goes through onSlideChange(), which saves it in `ssst`, and LoadCheck(),
 * which announces it if it is unlocked. `startFin` gates those taps, and the tutorial flags narrow
 * what can be opened.
 */
#include "screens/map/LevelMapScreen.h"

#include "rewards/NoticePopup.h"
#include "screens/map/MapViews.h"
#include "shell/Sound.h"
#include "shell/save/CompletionSet.h"

#include <utility>

namespace qm {
namespace {

/// The frames of the map's clip.
enum MapFrame { kEmpty = 1, kControlRoom, kViews, kPassage };

// Level taps are dropped for this long after the views are built.
constexpr Millis kTapGuard{500};
// With exactly this many levels completed, showFirstView() puts the strip first, once.
constexpr int kHalfWay = 50;

} // namespace

LevelMapScreen::LevelMapScreen(ShellTimeline& shell, const Library& classes, MainSave& save, Progress& progress,
                               const CompletionSet& completed, Sound& sound, NoticePopup& notice)
    : shell_(shell), classes_(classes), save_(save), progress_(progress), completed_(completed), sound_(sound),
      notice_(notice), scope_(shell.stage()) {
    shell_.onEnter(ShellFrame::Map, scope_, [this] { enter(); });
}

void LevelMapScreen::comeBack() {
    // Set only if the shell has yet to enter the map, since enter() is what uses the flag up. Set
    // while already there, it could linger and mislead a later entry.
    menuclicked = !shell_.on(ShellFrame::Map);
    shell_.goTo(ShellFrame::Map);
}

void LevelMapScreen::gameneter() {
    showViews(Way::Strip);
    // Not redundant: showViews() returns at once if the views are already up, perhaps with another
    // view on display.
    showStrip();
    if (unlocks().partTwoOpen()) {
        partTwoReached.emit();
    }
}

void LevelMapScreen::gameneter1() {
    progress_.GameCompleted1.save(true);
    showViews(Way::Strip);
    showStrip();
}

void LevelMapScreen::leaveControlRoom() {
    if (shell_.on(ShellFrame::Map)) {
        showViews(Way::Strip);
    }
}

void LevelMapScreen::enter() {
    TGame1()["earnbtn"].onPress([this] { onEarnFun(); });
    startFin = false;
    showViews(std::exchange(menuclicked, false) ? Way::Back : Way::Strip);
    TutorialRef.save(true);
}

void LevelMapScreen::showControlRoom() {
    TGame1().gotoAndStop(kControlRoom);
    Clip& room = TGame1()["ContRm"].addChild(classes_.getClass("ControlRm_mc", "ControlRoom"));
    room["map1"].onPress([this] { goTomap(Way::Town); });
    // Otherwise the chains stay on and the second door gets no handler.
    if (!inTutorial() && unlocks().partTwoOpen()) {
        room["map2.chains"].hide();
        room["map2"].onPress([this] { goTomap(Way::Strip); });
    }
    room["Homebtn1"].onPress([this] { HomebtnFun1(); });
    room["tutorial"].setVisible(inTutorial());
    room["skipBtn"].setVisible(inTutorial());
    room["skipBtn"].onClick([this] { skipPromo1(); });
}

void LevelMapScreen::gotoCtrlRoom() {
    sound_.btnSoundFun();
    TutorialVar1.save(true);
    showControlRoom();
}

void LevelMapScreen::goTomap(Way door) {
    sound_.btnSoundFun();
    TutorialVar2.save(true);
    showViews(door);
}

void LevelMapScreen::showViews(Way mapStr) {
    Clip& map = TGame1();
    // The views are up, so a second build is avoided, and `mapStr` has no effect.
    if (map.currentFrame() == kViews) {
        return;
    }
    map.gotoAndStop(kViews);
    // A holder of this frame owns the build, which so ends when the map leaves the frame.
    Clip& owner = map["LBGmc1"];
    // `views_` does not own the build: it is valid only while the map stays on this frame, so code
    // that may run elsewhere must call showViews() first.
    views_ = &owner.attach<MapViews>(map, classes_);
    views_->setTutorial(inTutorial());
    wire(owner.scope());
    // Done before the first view is drawn, so that the chapters' first levels already count as
    // open in it.
    openChapterFirsts();
    showFirstView(mapStr);
    gCount1.store(completed_.count());
    map.scope().after(kTapGuard, [this] { startFin = true; });
    stripBuilt.emit(views_->strip(), views_->stripScroller());
    // Last, so that one write takes in what the steps above have stored.
    save_.MainStorage();
}

// The views' signals are connected in the build's own scope, so they end with it and a rebuild
// does not handle a tap twice.
void LevelMapScreen::wire(Scope& build) {
    views_->levelTapped.connect(build, [this](int level) { onSlideChange(level); });
    views_->chapterTapped.connect(build, [this](const Chapter& chapter) { panelsAppear(chapter); });
    views_->skipTapped.connect(build, [this] { skipPromo(); });
    views_->blockerTapped.connect(build, [this] { panelblock(); });
    views_->controlRoomTapped.connect(build, [this] { gotoCtrlRoom(); });
    TGame1()["Homebtn"].onClick([this] { HomebtnFun(); });
}

void LevelMapScreen::showFirstView(Way mapStr) {
    // Coming back from level 12 finds chapter 3, which spans 11 to 15, and reopens its levels.
    // From level 46 there is no chapter, and the strip is shown.
    const Chapter* const cameFrom = mapStr == Way::Back ? chapterOf(*progress_.ssst) : nullptr;
    if (cameFrom) {
        LevelSelect.set(cameFrom->number);
    }
    // Goes before the other choices, even on the way back from a level. `GameCompleted` keeps it
    // from happening again.
    if (*progress_.G_count == kHalfWay && !*GameCompleted) {
        GameCompleted.store(true);
        showStrip();
    } else if (cameFrom) {
        views_->showLevelsPanel(unlocks(), *cameFrom);
    } else if (mapStr == Way::Town) {
        panelopen();
    } else {
        showStrip();
    }
}

void LevelMapScreen::showStrip() {
    const Unlocks now = unlocks();
    const bool firstVisit = inTutorial() && !*TutorialVar1;
    views_->showStrip(now, firstVisit || !now.partTwoOpen());
}

// Picks the chapter to show from the current level: 17 lies in 16 to 19 and gives chapter 4. For a
// level of part two the chapter selected last stays. The tutorial shows chapter 1 and leaves the
// selection alone.
void LevelMapScreen::panelopen() {
    if (inTutorial()) {
        views_->showChapterMap(unlocks(), 1);
        return;
    }
    if (const Chapter* const chapter = chapterOf(*progress_.ssst)) {
        LevelSelect.set(chapter->number);
    } else if (*progress_.ssst == 0 && *LevelSelect == 0) {
        LevelSelect.save(1);
    }
    views_->showChapterMap(unlocks(), *LevelSelect);
}

void LevelMapScreen::panelsAppear(const Chapter& chapter) {
    if (inTutorial() && chapter.number != 1) {
        return;
    }
    LevelSelect.save(chapter.number);
    views_->showLevelsPanel(unlocks(), chapter);
}

// Opens the first level of each chapter (1, 6, 11, 16 and so on up to 43), so that a chapter can
// be started before the one ahead of it is finished. `SaveWaitingRemove` makes this a single pass
// per save.
void LevelMapScreen::openChapterFirsts() {
    if (*SaveWaitingRemove) {
        return;
    }
    for (const Chapter& chapter : kChapters) {
        addOnce(progress_.arrWaitingRemove.edit(), chapter.first);
    }
    progress_.arrWaitingRemove.store();
    SaveWaitingRemove.store(true);
}

void LevelMapScreen::onSlideChange(int level) {
    const bool onStrip = level >= kFirstOfPartTwo;
    if (inTutorial()) {
        // The tutorial lets through level 1 and the levels on the strip; such a tap also ends the
        // tutorial.
        if (level != 1 && !onStrip) {
            return;
        }
        skipPromo();
    }
    // A tap that ends a drag of the strip is meant for scrolling and chooses no level.
    if (!startFin || (onStrip && views_->stripDragged())) {
        return;
    }
    sound_.btnSoundFun();
    progress_.ssst.save(level);
    LoadCheck();
}

void LevelMapScreen::LoadCheck() {
    const int level = *progress_.ssst;
    const Unlocks now = unlocks();
    if (now.stateOf(level) != LevelState::Locked) {
        // The map leaves the views' frame before the signal goes out. The host may answer by
        // asking for the strip, and showViews() would not build it anew on the old frame.
        TGame1().gotoAndStop(kEmpty);
        startFin = false;
        // A locked level brings up the notice, except on the strip while part two is closed: there
        // the tap passes without a word.
        levelChosen.emit();
    } else if (level < kFirstOfPartTwo || now.partTwoOpen()) {
        notice_.show(Notice::levelUnlockPop);
    }
}

void LevelMapScreen::panelblock() {
    notice_.show(Notice::LevelPopup);
}

void LevelMapScreen::HomebtnFun() {
    if (inTutorial()) {
        return;
    }
    sound_.btnSoundFun();
    // Home goes back one step at a time: from a chapter's levels to the chapter map, and from
    // there or the strip to the title.
    if (views_->showsLevelsPanel()) {
        panelopen();
    } else {
        shell_.goTo(ShellFrame::Title);
    }
}

void LevelMapScreen::HomebtnFun1() {
    sound_.btnSoundFun();
    shell_.goTo(ShellFrame::Title);
}

void LevelMapScreen::skipPromo1() {
    TutorialVar4.save(true);
    // The detour makes the map leave the control room's frame, so that showControlRoom() enters it
    // afresh and builds the room by the changed tutorial state.
    TGame1().gotoAndStop(kPassage);
    startFin = false;
    showControlRoom();
}

void LevelMapScreen::skipPromo() {
    TutorialVar4.save(true);
    // Switches the present views over without a rebuild, so the tap that ended the tutorial can
    // still go on to its level.
    views_->setTutorial(false);
}

} // namespace qm
