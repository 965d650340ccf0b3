/*
 * Drives the title screen and what is reached from it: the first steps of a new player, the
 * profile, the settings and their story page. Tests that seed no player begin as a new one, with
 * the comic still ahead. A restart or a kill between two boots separates what was saved from what
 * lived only in memory. Where sounds are checked, the list is emptied first, so that it holds only
 * those of the last step.
 */
#include "support/SampleLevelTest.h"

#include <malloc.h>

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Title = test::SampleLevelTest;

TEST_F(Title, TheFirstVisitIsMarkedWithTheCoinsOfThatMoment) {
    seedPlayer({1, 2}, {{"tcoin", 7}});
    bootToTitle();
    play("expect saved saved true\nexpect saved IEntered true\nexpect saved Gtime 7\nexpect saved totalGems 0");
    EXPECT_EQ(text("ssst_txt"), "2");
    EXPECT_EQ(text("name_txt"), "Player");
}

TEST_F(Title, EachButtonLeadsToItsScreen) {
    seedPlayer();
    const std::pair<const char*, const char*> ways[] = {
        {"start_mc", "gameselection1"}, {"acieveMc", "achieve"}, {"Treasure_btn", "TreasureBg"},
        {"setting_mc", "settingpanel"}, {"SaveMe", "Backup"},    {"nameboard", "profilepanel"},
        {"homebtn", "preloader"},
    };
    // Each way leads off the title, so every round starts from a new boot.
    for (const auto& [button, reached] : ways) {
        bootToTitle();
        tap(button);
        EXPECT_EQ(screen(), reached) << button;
        kill();
    }
    bootToTitle();
    tap("share_btn");
    EXPECT_THAT(shared(), ElementsAre(testing::EndsWith("?id=air.com.BRK.QuillmarkHD&hl=en")));
    tap("Exit_btn");
    EXPECT_TRUE(visible("exit_panel"));
}

TEST_F(Title, TheSideMenuSlidesAwayAndIsOpenAgainOnTheNextVisit) {
    seedPlayer();
    bootToTitle();
    // The menu starts open: the first tap slides it away to 655, the second brings it back to 540
    // and the third hides it again. Each wait lets the slide end before the position is read.
    for (const double x : {655, 540, 655}) {
        tap("close_mc");
        wait(450);
        EXPECT_EQ(clip("Menu_mc").x(), x);
    }
    EXPECT_FALSE(tappable("nameboard"));
    play("tap start_mc\ntap Homebtn\nexpect tappable nameboard\nexpect frame close_mc 2");
}

TEST_F(Title, ANewPlayerIsLedThroughLanguageComicAndTutorialIntoTheFirstLevelAndBack) {
    play("until screen preloader\ntap TitleBtn\nuntil screen LangBg\ntap LangPanel.close_btn\ntap lagpop.okbtn");
    play("tap start_mc\nexpect not visible NextBtn\nuntil frame Start_video 54");
    // The comic first stops at frame 54, and each tap leads on to the next stop. Two seconds are
    // enough even for the longest stretch, the eight frames from 56 to 64.
    for (const int stop : {55, 56, 64}) {
        play("expect fits\ntap NextBtn\nwait 2000");
        EXPECT_EQ(frame("Start_video"), stop);
    }
    play("expect fits\ntap NextBtn\nuntil screen gameselection1\nexpect saved TutorialVar true");

    // The tutorial leaves one way open at each step.
    play("expect visible tut1\nexpect fits\ntap Homebtn\ntap cntrlRoom\nexpect fits\ntap map2\ntap map1");
    // The taps on s2 and Homebtn are there to show that nothing comes of them; s1 is the way on.
    play("expect visible gallery_items1.tut2\nexpect fits\ntap s2\ntap Homebtn\ntap s1\nwait 500");
    play("expect visible LevelPanel.tut2\nexpect fits\ntap a2\nexpect visible LevelPanel.tut2");
    play("tap a1\nuntil level.scene main1\ntap toMap\nexpect tappable a1\nexpect not visible tut2");
    play("tap Homebtn\ntap Homebtn\ntap start_mc\nexpect screen gameselection1");
}

TEST_F(Title, ASkippedComicIsNotShownAgain) {
    bootToTitle();
    play("tap start_mc\nexpect screen Promo\ntap skipBtn\nexpect screen gameselection1\nrestart");
    bootToTitle();
    play("tap start_mc\nexpect screen gameselection1");
}

TEST_F(Title, VisitsToTitleAndMapDoNotGrowMemory) {
    seedPlayer();
    bootToTitle();
    const auto heapAfter = [this](int visits) {
        for (int visit = 0; visit < visits; ++visit) {
            play("tap start_mc\ntap cntrlRoom\ntap map1\ntap Homebtn\nwait 100");
        }
        // Reading the sounds empties their list, which would otherwise grow with each visit and be
        // counted as used memory.
        sounds();
        return mallinfo2().uordblks;
    };
    // The first five visits build up what is made once and kept. The hundred after them may then
    // add less than 200,000 bytes, or about 2,000 a visit.
    const std::size_t settled = heapAfter(5);
    EXPECT_LT(heapAfter(100), settled + 200'000);
}

TEST_F(Title, TheProfileKeepsAnUpperCaseNameAndAnAvatar) {
    bootToTitle();
    tap("nameboard");
    play("expect text _txt PLAYER\nexpect text _txt1 9\nexpect not visible delet_btn\ntap _txt");
    // The name holds nine characters, and _txt1 shows how many are left. The ß becomes SS in upper
    // case, so the name is cut to STRASSENB and none are left. The Cyrillic name leaves 9 - 3 = 6,
    // so letters are counted and not bytes.
    play("type Straßenbahn\nexpect text _txt STRASSENB\nexpect text _txt1 0");
    play("type аня\nexpect text _txt АНЯ\nexpect text _txt1 6");

    tap("q2");
    // This drag starts on an avatar and must not choose it, so q2 stays marked until q5 is tapped.
    drag("q4", {-60, 0});
    wait(1000);
    play("expect frame q2 2\nexpect frame q4 1\ntap q5\nexpect frame q2 1\ntap ok_btn");
    play("expect text name_txt АНЯ\nexpect frame nameboard.mc 5\nrestart");

    bootToTitle();
    // The saved name is back, but the counter starts at nine again until something is typed.
    play("tap nameboard\nexpect text _txt АНЯ\nexpect text _txt1 9\nexpect frame q5 2\ntap ok_btn");
    EXPECT_EQ(frame("nameboard.mc"), 5) << "no avatar was touched";
    // Leaving by delet_btn drops both the typed name and the touched avatar.
    play("tap nameboard\ntap q1\ntap _txt\ntype bo\ntap delet_btn");
    play("expect text name_txt АНЯ\nexpect frame nameboard.mc 5\nexpect saved frame_str 0");
    sounds();
    tap("close_mc");
    EXPECT_THAT(sounds(), ElementsAre("arrowsnd")) << "typing mutes the clicks only until the screen is left";
}

TEST_F(Title, TheStoryPageScrollsToItsContactButtonAndLeadsBackToTheSettings) {
    bootToTitle();
    play("tap setting_mc\ntap tutorial\nexpect screen hintPPage\nexpect fits\nexpect not tappable Contact_us");
    play("press 400 440\nmove 400 60\nrelease 400 60\nwait 3000");
    sounds();
    // The drag starts on the button itself, which must stay silent. It also moves the page, so the
    // next line scrolls down again before the real tap.
    drag("Contact_us", {0, 30});
    EXPECT_THAT(sounds(), IsEmpty()) << "a drag is no tap";
    play("press 400 300\nmove 400 60\nrelease 400 60\nwait 3000\ntap Contact_us\nexpect sound arrowsnd");
    play("tap back_btn\nexpect screen settingpanel");
}

} // namespace
} // namespace qm
