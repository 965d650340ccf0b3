/*
 * Follows a level through leaving the app, returning, pausing and exiting, and measures it by its
 * clock and its sound loops. The cases start level 2, send the app away and back by script, and
 * then count how far timeCount moves in five seconds: 0 for a stopped level, 5 for a running one.
 * What was stored is read from the level's file on the disk, not from the running level.
 */
#include "runtime/Stage.h"
#include "support/LevelTest.h"

namespace qm::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LifecycleTest : public LevelTest {
protected:
    void startPlaying() {
        openLevel(2);
        play("tap playbtn1\n until level.scene main1");
    }

    // A level whose record has no timeCount yet reads as 0, while storedClock() needs the value to
    // be on the disk already.
    int clock() { return level().record->get("timeCount").asInt().value_or(0); }
    int storedClock() { return readSave("File1to20.conf").get("Game2").asRecord()->get("timeCount").asInt().value(); }

    int secondsCountedInFive() {
        const int before = clock();
        wait(5000);
        return clock() - before;
    }
};

TEST_F(LifecycleTest, GoingAwayStoresAndStopsALevelUntilThePlayerContinues) {
    startPlaying();
    play("wait 3500\n away");
    // The clock counts whole seconds, so 3500 ms of play are stored as 3.
    EXPECT_EQ(storedClock(), 3);
    EXPECT_EQ(driver().stage().frameRate(), 0);
    play("return");
    EXPECT_EQ(secondsCountedInFive(), 0);
    EXPECT_THAT(driver().loops(), IsEmpty());
    tap("continu");
    EXPECT_EQ(secondsCountedInFive(), 5);
    EXPECT_THAT(driver().loops(), ElementsAre("soundBg_2"));
}

TEST_F(LifecycleTest, OneClockRunsHoweverOftenTheGameStopsAndContinues) {
    openLevel(2);
    play("away\n return\n tap continu\n tap playbtn1\n until level.scene main1");
    // The level was sent away before play began. A second clock started by continuing would make
    // this 10.
    EXPECT_EQ(secondsCountedInFive(), 5);
    play("away\n return\n away\n return\n tap continu");
    // An advert that closes continues once more, with no stop before it.
    driver().stage().root()["popupMc"].show();
    tap("continu");
    EXPECT_EQ(secondsCountedInFive(), 5);
    EXPECT_THAT(driver().loops(), ElementsAre("soundBg_2"));
}

TEST_F(LifecycleTest, ContinuingEndsAPauseButNotTheSettingsPanel) {
    startPlaying();
    play(R"(tap settings_btn
            wait 600
            tap btnMute
            away
            expect saved effctsound false
            return
            tap continu)");
    // Continuing leaves the settings panel open, and under it both clock and music stand still.
    EXPECT_EQ(secondsCountedInFive(), 0);
    EXPECT_THAT(driver().loops(), IsEmpty());
    play("tap pause_btn\n wait 600\n away\n return\n tap continu\n expect not visible pauseMc");
    EXPECT_EQ(secondsCountedInFive(), 5);
}

TEST_F(LifecycleTest, MusicHeldBackUnderTheSettingsPanelPlaysOnceItClosesIfItIsOn) {
    for (const bool music : {true, false}) {
        SCOPED_TRACE(music);
        startPlaying();
        play(music ? "tap settings_btn" : "tap settings_btn\n wait 600\n tap btnMute1");
        play("wait 600\n away\n return\n tap continu");
        EXPECT_THAT(driver().loops(), IsEmpty());
        play("tap close_sound\n wait 600");
        const auto playing = music ? std::vector<std::string>{"soundBg_2"} : std::vector<std::string>{};
        EXPECT_EQ(driver().loops(), playing);
        // Zooming in and out must neither wake music that is switched off nor add a second loop to
        // music that plays.
        play("tap zoom1\n wait 600\n tap downbtn\n wait 600");
        EXPECT_EQ(driver().loops(), playing);
        EXPECT_EQ(secondsCountedInFive(), 5);
    }
}

TEST_F(LifecycleTest, TheExitPanelLetsALevelRunAndLeavesItWithEverythingSaved) {
    startPlaying();
    play("tap settings_btn\n wait 600\n tap btnMute1\n tap close_sound\n wait 600\n key back");
    EXPECT_EQ(secondsCountedInFive(), 5);
    // The clock is read before the exit, because no level is left to ask afterwards.
    const int played = clock();
    play(R"(expect reads Leave this level?
            tap exit_btn
            expect screen gameselection1
            expect level null
            expect not visible exit_panel
            expect saved bgsoundon false)");
    EXPECT_EQ(storedClock(), played);
}

} // namespace
} // namespace qm::test
