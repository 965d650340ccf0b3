/*
 * Drives the map and checks what is open, shown and tappable in the control room, the chapter
 * views, the level buttons and the strip of part two. Levels below kFirstOfPartTwo belong to
 * chapters, and the later ones sit on a strip that can be dragged. Many tests therefore press,
 * move and release at fixed points and then wait for the strip to come to rest, because a drag
 * must never pass for a tap.
 */
#include "support/SampleLevelTest.h"

#include <numeric>

namespace qm {
namespace {

class Map : public test::SampleLevelTest {
protected:
    // Goes through the buttons of part one in rising order, so the result can be compared directly
    // with the numbers of a chapter. Locked levels are included, since they take taps too.
    std::vector<int> tappableLevels() {
        std::vector<int> levels;
        for (int number = 1; number < kFirstOfPartTwo; ++number) {
            if (tappable(numberedKey("a", number))) {
                levels.push_back(number);
            }
        }
        return levels;
    }

    void enter() {
        bootToTitle();
        tap("start_mc");
    }
};

TEST_F(Map, EachChapterShowsExactlyItsOwnLevelsWithTheFirstOpen) {
    seedPlayer();
    enter();
    play("tap cntrlRoom\ntap map1\nexpect visible s1.Hand\nexpect saved LevelSelect 1");
    for (const Chapter& chapter : kChapters) {
        tap(numberedKey("s", chapter.number));
        std::vector<int> own;
        for (int number = chapter.first; number <= chapter.last; ++number) {
            own.push_back(number);
            // With nothing finished, the first level of the chapter is open (frame 2) and the
            // others are locked (frame 1).
            EXPECT_EQ(frame(numberedKey("a", number)), number == chapter.first ? 2 : 1) << number;
        }
        // Comparing the whole list also shows that no button of another chapter can be reached
        // from this view.
        EXPECT_EQ(tappableLevels(), own);
        play("expect fits\ntap Homebtn");
    }
    // The first levels of all ten chapters are listed as open without any finish.
    EXPECT_EQ(readSave().get("arrWaitingRemove").asInts(), (std::vector{1, 6, 11, 16, 20, 24, 28, 33, 38, 43}));
    tap("Homebtn");
    EXPECT_EQ(screen(), "title1");
}

TEST_F(Map, ALockedLevelGivesNoticeAndStillBecomesTheCurrentOne) {
    seedPlayer({5, 11});
    bootToTitle();
    // Level 11 is finished, so 12 is open and 13 still locked.
    chooseLevel(13);
    play("wait 350\nexpect screen gameselection1\nexpect frame MissionGet 5\nexpect fits\nexpect not tappable a11");
    EXPECT_EQ(clip("MissionGet").y(), 584);
    play("tap MissionGet.ok_btn\nexpect not visible MissionGet\nexpect saved ssst 13\nexpect frame a11 3");
    // Chapter 1 is done because its last level, 5, is finished. Chapter 2 has no finished level.
    // The hand points at chapter 3, which holds the current level 13.
    play("tap Homebtn\nexpect frame s1 3\nexpect frame s2 1\nexpect frame s3 2");
    play("expect visible s3.Hand\nexpect not visible s1.Hand1");
}

TEST_F(Map, ClosedPartTwoAnswersATapButNotADragAndItsDoorStaysShut) {
    seedPlayer({45});
    enter();
    play("expect frame a46 1\nexpect not tappable a46");
    drag("gallery_items2.mc", {-40, 0});
    // The same fog that ignored the drag must answer a plain tap once the strip is at rest.
    play("expect not visible MissionGet\nwait 3000\ntap 400 300\nexpect frame MissionGet 4\nwait 350\ntap ok_btn");
    play("press 100 460\nmove 790 460\nrelease 790 460\nwait 3000");
    play("tap cntrlRoom\ntap map2\nexpect visible ControlRoom\ntap Homebtn1\nexpect screen title1");
}

TEST_F(Map, AnEarlyTapEndsTheTutorialButStartsNothing) {
    seedSave({{"TutorialVar", true}});
    enter();
    // The level buttons start a level only from 500 ms after the panel opens. The tap at 450 ms
    // ends the tutorial and nothing more, and the one 50 ms later starts the level.
    play("tap cntrlRoom\ntap map1\ntap s1\nwait 450\ntap a1");
    play("expect screen gameselection1\nexpect saved TutorialVar4 true\nwait 50\ntap a1\nexpect screen game page");
}

TEST_F(Map, TheTutorialCanBeSkippedInTheControlRoomOrOnAView) {
    seedSave({{"TutorialVar", true}});
    enter();
    play("tap cntrlRoom\ntap skipBtn\nexpect visible ControlRoom\nexpect not visible skipBtn\ntap map1");
    play("expect not visible tut2\ntap infoBtn\nexpect frame infoBtn 2\nexpect fits");

    kill();
    seedSave({{"TutorialVar", true}});
    enter();
    play("tap cntrlRoom\ntap map1\nexpect not visible infoBtn\nexpect not visible s1.Hand\ntap skipBtn");
    // After the skip the other chapters are within reach as well: level 28 is the first of chapter
    // 7.
    play("expect visible s1.Hand\ntap s7\nexpect tappable a28\nexpect saved TutorialVar4 true");
}

TEST_F(Map, DraggingTheStripByAButtonDoesNotPressIt) {
    seedSave({{"TutorialVar", true}});
    enter();
    for (const char* button : {"cntrlRoom", "skipBtn"}) {
        drag(button, {-40, 0});
        // The button is still there, so the drag did not press it. The move on the next line pulls
        // the strip back for the next round.
        play("wait 3000\nexpect visible gallery_items2.skipBtn");
        play("press 20 460\nmove 790 460\nrelease 790 460\nwait 3000");
    }
}

TEST_F(Map, AGestureThatTravelsOnTheStripIsNoTapEvenWhereTheStripCannotFollow) {
    // With all ten finals finished, level 46 is open. The cases that finish only 45 keep the fog
    // over part two.
    const std::vector<int> finals{5, 10, 15, 19, 23, 27, 32, 37, 42, 45};
    // Each case drags from a button and then taps the same one. The tap must have its effect, or
    // the silence after the drag would prove nothing.
    const struct {
        const char* what;
        std::vector<int> finished;
        const char* button;
        Point by;
        const char* tapped;
    } gestures[] = {
        {"the fog, pulled past the start", {45}, "gallery_items2.mc", {40, 0}, "expect frame MissionGet 4"},
        {"the fog, swiped across", {45}, "gallery_items2.mc", {0, -30}, "expect frame MissionGet 4"},
        {"a level, pulled past the start", finals, "a46", {40, 0}, "expect screen game page"},
        {"a card, dragged along", {45}, "play_now1", {40, 0}, "expect visible ConfirmMc"},
        {"a card, swiped across", {45}, "play_now1", {0, -30}, "expect visible ConfirmMc"},
    };
    for (const auto& gesture : gestures) {
        SCOPED_TRACE(gesture.what);
        kill();
        seedPlayer(gesture.finished);
        enter();
        publish(46);
        // Slow pulls, which leave the strip where they let go of it.
        const auto bringIntoView = [&] {
            // Ten pulls are the limit, so a button that never appears fails the test instead of
            // hanging it. The second move to the same point comes after a pause, which leaves no
            // speed at the release.
            for (int pull = 0; pull < 10 && !tappable(gesture.button); ++pull) {
                play("press 500 470\nmove 400 470\nwait 200\nmove 400 470\nrelease 400 470\nwait 1000");
            }
        };
        play("wait 1000");
        bringIntoView();
        drag(gesture.button, gesture.by);
        play("wait 1000\nexpect not visible MissionGet\nexpect not visible ConfirmMc\nexpect screen gameselection1");
        // The drag may have carried the button out of reach.
        bringIntoView();
        tap(gesture.button);
        play(gesture.tapped);
    }
}

TEST_F(Map, ClosingTheEarnPanelInTheControlRoomLeadsToTheViews) {
    seedPlayer();
    enter();
    play("tap cntrlRoom\ntap earnbtn\nwait 500\ntap btnClose\nexpect not visible ControlRoom\nexpect tappable "
         "cntrlRoom");
}

TEST_F(Map, TheStripIsShownOnceARunForTheFiftiethLevel) {
    std::vector<int> finished(49);
    // This fills in levels 46 to 94, forty-nine of them, so the finish of level 1 below is the
    // fiftieth.
    std::iota(finished.begin(), finished.end(), 46);
    seedPlayer(finished);
    bootToTitle();
    openLevel(1);
    tap("finish");
    dismissNotices();
    play("tap toMap\nexpect visible gallery_items2\nexpect saved gCount1 50");
    // The second exit in the same run must lead to the level buttons, although the count is still
    // 50.
    openLevel(1);
    play("tap toMap\nexpect visible LevelPanel");
}

} // namespace
} // namespace qm
