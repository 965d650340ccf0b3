/*
 * Builds the three views of the level map from library classes, fits their buttons with numbers
 * and tap signals, and sets each button's frame from an `Unlocks`. Each show method brings the
 * buttons of its view up to date before it makes that view the visible one. `setTutorial` keeps a
 * flag that the chapter map and the levels panel read when they are shown, so it has to be called
 * before the show that is to reflect it. The strip's blockers, skip button and control room door
 * test for a drag before they report; a level's button reports at once, and `stripDragged` lets
 * the receiver make that test.
 */
#include "screens/map/MapViews.h"

#include "runtime/Library.h"
#include "shell/ScrollingList.h"

namespace qm {
namespace {

// The scroller's window. It is wider than the stage, and the strip is padded by the difference.
constexpr double MASK_WIDTH = 2700;
constexpr double MASK_HEIGHT = 100;

constexpr std::array kBlockers{"mc", "mc1", "mc2"};

/// The frames of a chapter's button.
enum ChapterLook { kPlain = 1, kCurrent, kFinished };

/// A button's pointing hand lies on one of its frames only.
void showHand(const Clip& button, bool shown) {
    // The hand may have either name. `find` gives null for a name that the button does not have at
    // the moment, and that name is passed over.
    for (const char* name : {"Hand", "Hand1"}) {
        if (Clip* const hand = button.find(name)) {
            hand->setVisible(shown);
        }
    }
}

/// Opens or closes the note that explains the chapters.
void Levelmsg(Clip& infoButton) {
    infoButton.gotoAndStop(infoButton.currentFrame() == 1 ? 2 : 1);
}

} // namespace

// The scroller is made from `gallery_items2`, and members are initialised in the order of their
// declaration, so `_scroller` has to stay declared after it.
MapViews::MapViews(Clip& map, const Library& classes)
    : gallery_items1(map["levelmc1"].addChild(classes.getClass("levels_panel_mc1", "gallery_items1"))),
      LevelPanel(map["lPanel"].addChild(classes.getClass("Level_mc1", "LevelPanel"))),
      gallery_items2(map["levelmc"].addChild(classes.getClass("levels_panel_mc", "gallery_items2"))),
      _scroller(makeScrollingList(gallery_items2, {Scroller::Orientation::Horizontal, MASK_WIDTH, MASK_HEIGHT})) {
    // The background is none of the three views, so this call hides them all until a show method
    // picks one.
    showOnly(map["LBGmc1"].addChild(classes.getClass("Levels_bg_mc", "LevelBG")));
    wire();
}

void MapViews::wire() {
    for (int level = 1; level <= kLevelCount; ++level) {
        Clip& button = levelButton(level);
        button["txt"].setText(std::to_string(level));
        // `level` is captured by value, because the loop's variable is gone by the time of a tap.
        button.onClick([this, level] { levelTapped.emit(level); });
    }
    for (const Chapter& chapter : kChapters) {
        Clip& button = chapterButton(chapter);
        button["txt"].setText(std::to_string(chapter.number));
        button["levels"].setText(std::to_string(chapter.first) + "–" + std::to_string(chapter.last));
        button.onClick([this, &chapter] { chapterTapped.emit(chapter); });
    }
    for (const char* blocker : kBlockers) {
        reportStripTap(blocker, blockerTapped);
    }
    for (Clip* view : {&gallery_items1, &LevelPanel}) {
        view->child("skipBtn").onClick([this] { skipTapped.emit(); });
    }
    reportStripTap("skipBtn", skipTapped);
    reportStripTap("cntrlRoom", controlRoomTapped);
    gallery_items1["infoBtn"].onClick([this] { Levelmsg(gallery_items1["infoBtn"]); });
}

void MapViews::reportStripTap(const char* name, Signal<>& tapped) {
    gallery_items2[name].onClick([this, &tapped] {
        if (!stripDragged()) {
            tapped.emit();
        }
    });
}

void MapViews::showChapterMap(const Unlocks& unlocks, int current) {
    checkFinal(unlocks, current);
    showOnly(gallery_items1);
}

void MapViews::showLevelsPanel(const Unlocks& unlocks, const Chapter& chapter) {
    levelCheck_fun(unlocks, 1, kFirstOfPartTwo - 1);
    // This follows the setting of the frames, since the hand lies on one of them only and could
    // not be found before the button stands there.
    showHand(levelButton(1), !tutorial_);
    LevelPanel.setX(chapter.panelX);
    showOnly(LevelPanel);
}

void MapViews::showStrip(const Unlocks& unlocks, bool closed) {
    levelCheck_fun(unlocks, kFirstOfPartTwo, kLevelCount);
    McUnlock(closed);
    showOnly(gallery_items2);
}

void MapViews::checkFinal(const Unlocks& unlocks, int current) {
    for (const Chapter& chapter : kChapters) {
        const bool isCurrent = chapter.number == current;
        // The chapter's last level alone decides, and finished wins over current: chapter 3, when
        // it is both, goes to frame 3 and not to 2. In the tutorial no chapter counts as finished.
        const bool isFinished = !tutorial_ && unlocks.finished[chapter.last];
        chapterButton(chapter).gotoAndStop(isFinished ? kFinished : isCurrent ? kCurrent : kPlain);
    }
    // The hands come last, because the jumps above decide which buttons have one.
    handfun(unlocks, current);
}

void MapViews::handfun(const Unlocks& unlocks, int current) {
    const bool pointing = !tutorial_ && !unlocks.partTwoOpen();
    for (const Chapter& chapter : kChapters) {
        showHand(chapterButton(chapter), pointing && chapter.number == current);
    }
}

void MapViews::levelCheck_fun(const Unlocks& unlocks, int first, int last) {
    for (int level = first; level <= last; ++level) {
        // The value of a state is the button's frame: `Locked` is 1, `Open` is 2 and `Done` is 3.
        levelButton(level).gotoAndStop(static_cast<int>(unlocks.stateOf(level)));
    }
}

void MapViews::McUnlock(bool closed) {
    for (const char* blocker : kBlockers) {
        gallery_items2[blocker].setVisible(closed);
    }
    gallery_items2["tut1"].setVisible(closed);
}

void MapViews::setTutorial(bool running) {
    tutorial_ = running;
    for (Clip* view : {&gallery_items1, &LevelPanel, &gallery_items2}) {
        view->child("skipBtn").setVisible(running);
    }
    gallery_items1["tut2"].setVisible(running);
    gallery_items1["infoBtn"].setVisible(!running);
    LevelPanel["tut2"].setVisible(running);
    // These two hands are set here for views already built; the next show of the chapter map or of
    // the levels panel settles them again.
    showHand(chapterButton(kChapters.front()), !running);
    showHand(levelButton(1), !running);
}

bool MapViews::stripDragged() const {
    return _scroller.isMoved();
}

void MapViews::showOnly(const Clip& view) {
    for (Clip* each : {&gallery_items1, &LevelPanel, &gallery_items2}) {
        each->setVisible(each == &view);
    }
}

Clip& MapViews::levelButton(int level) const {
    return (level < kFirstOfPartTwo ? LevelPanel : gallery_items2)[numberedKey("a", level)];
}

Clip& MapViews::chapterButton(const Chapter& chapter) const {
    return gallery_items1[numberedKey("s", chapter.number)];
}

} // namespace qm
