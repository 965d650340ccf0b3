/*
 * Finishes the sample level in many situations and checks what reaches the save and the map:
 * stars, opened levels, counters and the comic that leads to part two. Each test seeds a save,
 * boots to the title, opens a level and drives it with script lines that run in order. The games
 * in progress lie in a file of their own, apart from the main save, so some tests look at both.
 * Where a test kills the run before reading, it sees only what had been written by then.
 */
#include "platform/system/DiskFiles.h"
#include "support/SampleLevelTest.h"

namespace qm {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class Completion : public test::SampleLevelTest {
protected:
    // The list is indexed by level number and its first slot belongs to no level: {"", 3, 2} means
    // three stars for level 1 and two for level 2.
    int savedStars(int level) { return intAt(*readSave().get("StarArray").asList(), level); }
    std::vector<int> openLevels() { return readSave().get("arrWaitingRemove").asInts(); }
    // The result is dereferenced unchecked, so the level must already have a record in this file.
    Record savedGame(int level) { return *readSave("File1to20.conf").get(numberedKey("Game", level)).asRecord(); }

    /// Finishes the tenth final and skips the comic, which leaves the player on that end screen.
    void openPartTwo() {
        // Nine of the ten chapter finals are seeded as finished, all but 5, so finishing level 5
        // below brings the tenth.
        seedPlayer({10, 15, 19, 23, 27, 32, 37, 42, 45, 1, 2, 3, 4}, {{"TreasurePanelVar", true}});
        bootToTitle();
        openLevel(5);
        play("tap finish\nexpect saved GameCompleted2 true\nexpect saved PromoStart true");
        dismissNotices();
        play("tap promo45_panel_mc.skipBtn\nexpect saved PromoSkipVar true");
    }
};

TEST_F(Completion, AFinishIsRecordedAndBackedUpAndOnlyThreeStarsSurviveAWorseReplay) {
    seedPlayer({}, {{"StarArray", List{"", 3, 2}}, {"arrWaitingRemove", List{2}}});
    bootToTitle();
    for (const int level : {1, 2}) {
        openLevel(level);
        // The wait gives 601 seconds, one too many for three stars, so both finishes earn one.
        // Level 1 keeps its three and level 2 falls from two to one, which makes StarForAchieve 3
        // + 1 = 4.
        play("wait 601000\ntap finish\nexpect sound clap");
        dismissNotices();
        tap("toMap");
        // Finishing swaps the played record for an empty one, and that is what must be on disk.
        EXPECT_THAT(savedGame(level), IsEmpty());
    }
    EXPECT_EQ(savedStars(1), 3);
    EXPECT_EQ(savedStars(2), 1);
    // On the map, frame 3 is a finished level, 2 an open one and 1 a locked one. Level 3 is open
    // because level 2 was finished.
    play("expect saved StarForAchieve 4\nexpect saved G_count 2\nexpect frame a2 3\nexpect frame a3 2");
    EXPECT_EQ(readSave(backup()).get("G_count"), Value(2));
}

TEST_F(Completion, ASkippedLevelOpensTheNextWithoutStarsOrApplause) {
    // With this flag set, the next finish counts as a skip. The finish also clears it, so one flag
    // serves for one level.
    seedPlayer({}, {{"levelComplete", true}});
    bootToTitle();
    openLevel(6);
    play("tap finish\nexpect saved completed.Game6 true\nexpect saved levelComplete false");
    EXPECT_THAT(sounds(), Not(Contains("clap")));
    EXPECT_THAT(openLevels(), Contains(7));
    play("expect saved StarForAchieve 0");
}

TEST_F(Completion, ACrashBetweenTheTwoWritesOfAFinishKeepsTheFinish) {
    seedPlayer();
    bootToTitle();
    openLevel(1);
    // Going away and coming back puts a game with some seconds in it on disk, so that the last
    // check can tell it from the emptied one.
    play("wait 3000\naway\nreturn\ntap continu");
    // Only renames are counted: the first goes through and each later one fails. The count sits
    // behind a shared pointer, so copies of the hook share it and the lambda need not be mutable.
    driver().files().failWhen([written = std::make_shared<int>()](const std::filesystem::path&, WriteStep step) {
        return step == WriteStep::Rename && ++*written > 1;
    });
    tap("finish");
    kill();
    EXPECT_TRUE(readSave().get("completed").asRecord()->has("Game1"));
    EXPECT_THAT(savedGame(1), Not(IsEmpty())) << "the second write never happened";
}

TEST_F(Completion, LeavingKeepsTheGameAndTheSoundSwitchAndEndsWhatTheLevelScheduled) {
    seedPlayer({11});
    bootToTitle();
    openLevel(12);
    // The sound is due after 5000 ms. The level is left before that, and the wait of 6000 ms goes
    // past it, so silence shows that the exit cancelled it.
    play("wait 4000\ntap ringLater\ntap toMap\nwait 6000\nexpect level null\nexpect not sound clap");
    EXPECT_EQ(clip("LevelPanel").x(), -1596);
    // The four seconds played before the exit are still there, so the level was resumed and not
    // started anew.
    play("tap a12\nuntil level.scene main1\nexpect level.record.timeCount 4\nexpect saved EntryGameNo 2");
    play("tap mute\ntap toTitle\nexpect screen title1\nexpect saved effctsound false");
}

TEST_F(Completion, NextMakesTheNewLevelTheSavedOneAtOnce) {
    seedPlayer();
    bootToTitle();
    openLevel(1);
    tap("finish");
    nextLevel();
    // Nothing between the move and the kill gives another occasion to save, so the move itself
    // must have written the 2.
    kill();
    EXPECT_EQ(readSave().get("ssst"), Value(2));
}

TEST_F(Completion, AnEndScreenWithoutTheOtherGamesLeavesTheNextLevelLocked) {
    seedPlayer({5});
    bootToTitle();
    openLevel(6);
    play("tap finishBare\nexpect saved completed.Game6 true");
    // Level 6 counts as finished all the same; only the opening of level 7 is lost with the
    // removed holder.
    EXPECT_THAT(openLevels(), Not(Contains(7)));
    dismissNotices();
    play("tap toMap\nexpect frame a6 3\nexpect frame a7 1");
}

TEST_F(Completion, ALevelThatAsksForTheSoundAgainGetsThePlayersSwitch) {
    // The level mutes and then asks for sound. Seeded with true the switch must come back on, and
    // seeded with false it must stay off, so the request restores the player's choice and does not
    // simply turn sound on.
    for (const bool effects : {true, false}) {
        seedPlayer({}, {{"effctsound", effects}});
        bootToTitle();
        openLevel(1);
        play("tap mute\ntap soundOn\ntap toTitle");
        EXPECT_EQ(readSave().get("effctsound"), Value(effects));
        kill();
    }
}

TEST_F(Completion, NextOnThePartTwoComicsLastPartEndsIt) {
    seedPlayer({10, 15, 19, 23, 27, 32, 37, 42, 45, 1, 2, 3, 4}, {{"TreasurePanelVar", true}});
    bootToTitle();
    openLevel(5);
    tap("finish");
    dismissNotices();
    play("until frame promo45_panel_mc 12\nwait 500\ntap NextBtn\ntap NextBtn\nexpect frame promo45_panel_mc 14");
    // After the third tap the comic must still be showing two seconds later. The fourth closes it
    // and sets the same flag as the skip button.
    play("tap NextBtn\nwait 2000\nexpect visible promo45_panel_mc\nexpect fits\ntap NextBtn");
    play("expect not visible promo45_panel_mc\nexpect saved PromoSkipVar true\ntap next_btn\nexpect screen "
         "gameselection1");
}

TEST_F(Completion, HomeAfterPartTwoOpenedShowsTheStripOnce) {
    openPartTwo();
    // The first way home shows the strip with level 46 in reach. The second, after a visit to
    // level 1, must lead to the level buttons of the chapter.
    play("tap toMap\nexpect tappable a46\nexpect saved GameCompleted1 true");
    play("tap cntrlRoom\ntap map1\nexpect not visible Hand1\ntap s1\nwait 500\ntap a1\nuntil level.scene main1");
    play("tap toMap\nexpect tappable a1");
}

TEST_F(Completion, TheTitleButtonThatLedToTheMapDoesNotMisleadLaterExits) {
    openPartTwo();
    play("tap toTitle\nexpect screen gameselection1\nwait 500\ntap a5\nexpect tappable a46\nwait 500");
    // Level 46 is downloaded, so it has to be on the server before the tap that starts it.
    publish(46);
    drag("a46", {-30, 0});
    // The drag that began on the button must not have opened the level. The long move to the right
    // then pulls the strip back, so that the tap finds a46 again.
    play("expect screen gameselection1\nwait 3000\npress 100 460\nmove 790 460\nrelease 790 460\nwait 3000");
    play("tap a46\nuntil level.scene main1\ntap finish");
    nextLevel();
    EXPECT_EQ(level().number, 47);
    play("tap toMap\nexpect screen gameselection1\nexpect tappable a47");
}

TEST_F(Completion, AllLevelsCanBePlayedOneAfterAnother) {
    seedPlayer({}, {{"TreasurePanelVar", true}});
    bootToTitle();
    openLevel(1);
    // Levels are finished in order, so 45 is the last of the ten finals and the comic must stay
    // away up to 44.
    while (level().number < 45) {
        play("tap finish\nexpect not visible promo45_panel_mc");
        nextLevel();
    }
    tap("finish");
    dismissNotices();
    play("until frame promo45_panel_mc 12\nwait 500\nexpect not tappable next_btn\ntap NextBtn\nexpect fits");
    play("tap NextBtn\ntap NextBtn\nwait 6000\nexpect fits\nuntil not visible promo45_panel_mc");
    play("expect saved PromoSkipVar true\ntap next_btn\nexpect screen gameselection1\nexpect frame a46 2");

    // That was part two's strip, shown once: a tap on it starts level 46.
    publish(46);
    play("expect saved GameCompleted1 true\nwait 500\ntap a46\nuntil level.scene main1");
    while (level().number < 100) {
        tap("finish");
        nextLevel();
    }
    play("tap finish\ntap toMap");
    openLevel(101);
    // Each level was finished well within 600 seconds, so 101 levels give 101 × 3 = 303 stars.
    // There is no next button, since no level follows.
    play("tap finish\nexpect not visible next_btn\nexpect saved G_count 101\nexpect saved StarForAchieve 303");
}

} // namespace
} // namespace qm
