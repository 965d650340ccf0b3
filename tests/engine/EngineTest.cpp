/*
 * Plays the small level of ShedGame by clip name and compares the engine's state, the saved record
 * and the calls made to the shell. The notes belong to the fixture, so a restart or kill ends the
 * game while its record and calls stay. Reading calls() also empties the list, so a check covers
 * only what happened since the one before. Tests that look at a moment inside an animation use
 * tap() and exact waits, the others taps().
 */
#include "ShedGame.h"
#include "support/DrivenTest.h"

namespace qm::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A base of its own, so that the notes outlive the game.
struct ShellNotes {
    ShedGame::Notes shell;
};

// ShellNotes must stay the first base: it is then built before DrivenTest, whose factory hands out
// a reference to it, and destroyed after it.
class EngineTest : protected ShellNotes, public DrivenTest {
protected:
    EngineTest() : DrivenTest([this](Platform&, Stage& stage) { return std::make_unique<ShedGame>(stage, shell); }) {}

    // Taps the clips in turn and lets the level's animations run out in between, since a tap on a
    // locked level would be lost. To look at the locked state itself, use tap().
    void taps(std::initializer_list<std::string_view> clips) {
        for (const std::string_view path : clips) {
            tap(path);
            // There is no level in the state once the game has been left, as after the title
            // button, and then there is nothing to wait for.
            while (state().level && level().locked) {
                wait(50);
            }
        }
    }

    // The game is killed first, so that it cannot write its own state over the new record. The
    // "saved" entry marks a record that can be continued; without it btnLoad stays hidden.
    void continueWith(Record record) {
        kill();
        record.set("saved", "saved");
        *shell.saved = std::move(record);
        tap("btnLoad");
    }

    const Value& saved(std::string_view key) const { return shell.saved->get(key); }
    std::vector<std::string> calls() { return std::exchange(shell.calls, {}); }
};

TEST_F(EngineTest, StartsAfreshAndOffersToContinueOnceThereIsProgress) {
    EXPECT_EQ(text("levelName"), "The Shed");
    EXPECT_FALSE(visible("btnLoad"));
    taps({"howToPlay", "btnnext"});
    EXPECT_EQ(level().scene, "main1");
    EXPECT_EQ(text("timeText"), "00:00");
    EXPECT_FALSE(shell.saved->has("saved"));

    // The newest item stands first, so i1 is the chest, and tapping it opens the inner view iner1.
    // A continued game does not return to that view but to zoom2, the scene below it.
    taps({"obj1", "obj4", "zoom2", "i1"});
    wait(1000);
    EXPECT_EQ(level().scene, "iner1");
    restart();
    EXPECT_FALSE(visible("howToPlay"));
    taps({"playbtn1", "btnContinue"});
    EXPECT_EQ(level().scene, "zoom2");
    EXPECT_THAT(level().items, ElementsAre(Chest, Key));
    EXPECT_EQ(text("timeText"), "00:02");

    restart();
    // btnPlay starts over although there is progress, and must wipe the taken items from the
    // record too.
    taps({"playbtn1", "btnPlay"});
    EXPECT_THAT(level().items, IsEmpty());
    EXPECT_TRUE(tappable("obj1"));
    EXPECT_FALSE(shell.saved->has("obj_taken1"));
}

TEST_F(EngineTest, APickUpLandsAfterItsFlightAndIsLostToNobodyBefore) {
    // The visit to a close-up makes progress that can be continued. The restart below comes before
    // the pick-up has left anything in the record, so btnLoad would otherwise be missing.
    taps({"playbtn1", "zoom1", "downbtn"});
    tap("obj1");
    wait(499);
    EXPECT_FALSE(tappable("obj2"));
    restart();
    tap("btnLoad");
    EXPECT_THAT(level().items, IsEmpty());

    tap("obj1");
    // The item is recorded when its flight ends at 500 ms, but input is held until 700: 500 + 199
    // is still locked, and one more millisecond frees it.
    wait(500);
    EXPECT_EQ(saved("obj_taken1"), Value(true));
    EXPECT_EQ(saved("inven1"), Value(List{true, true, 1, "i1"}));
    wait(199);
    EXPECT_TRUE(level().locked);
    wait(1);
    EXPECT_FALSE(level().locked);
    EXPECT_THAT(calls(), ElementsAre("collected"));

    taps({"obj2"});
    // The two lists belong together entry by entry, in the order of the pick-ups. The stone took
    // slot 1 and moved the key down, so slots {2, 1} hold items {1, 2}. The slot count is ten more
    // than the items: 10 + 2 = 12.
    EXPECT_EQ(saved("invShownHint"), Value(List{2, 1}));
    EXPECT_EQ(saved("invFrameHint"), Value(List{1, 2}));
    EXPECT_EQ(saved("Gobj10"), Value(12));
}

TEST_F(EngineTest, ATargetTakesItsItemsInOrderAndAStackOneAtATime) {
    // The first tap on the pan comes with empty hands and the second with the key, while the
    // target waits for a stone. Neither does anything, and the key stays in hand. Both stones
    // share one slot, whose text counts them.
    taps({"playbtn1", "obj2", "obj1", "obj3", "zoom1", "pan", "i1", "pan"});
    EXPECT_THAT(level().items, ElementsAre(Key, Stone));
    EXPECT_EQ(level().selected, Key);
    EXPECT_EQ(text("i2.txt"), "2");

    // A button inside the target leads on, and takes no item.
    taps({"i2", "zoom2", "downbtn", "zoom1", "pan"});
    EXPECT_EQ(level().selected, Stone);
    EXPECT_EQ(text("Invbox.txt"), "1");

    // The flag is set with the item's use, so leaving in mid-animation loses neither.
    tap("pan");
    EXPECT_TRUE(level().locked);
    EXPECT_EQ(level().selected, 0);
    restart();
    taps({"btnLoad"});
    // At "a3" both stones are in place. The last step wants no item but a tap on the pan, and then
    // the crank can be taken as obj5.
    EXPECT_EQ(clip("scales").currentLabel(), "a3");
    taps({"pan", "obj5"});
    EXPECT_THAT(level().items, ElementsAre(Crank, Key));
    EXPECT_EQ(saved("Gobj1"), Value(0));
}

TEST_F(EngineTest, ALockWantsItsCodeAndItsClue) {
    // Dials start at 1, so two taps on q1 set the right code, 3 and 1. Without the clue from the
    // chest the lock ignores it and does not offer its hint either.
    taps({"playbtn1", "obj4", "zoom2", "q1", "q1", "lock1"});
    EXPECT_FALSE(shell.saved->has("puzzlesolved1"));
    EXPECT_FALSE(visible("mcHint_01"));

    // The second tap on i1 comes while the chest's own view is open, and must not select it.
    taps({"i1", "lid", "i1"});
    EXPECT_EQ(level().selected, 0);
    taps({"closeBtn", "lock1"});
    EXPECT_TRUE(visible("mcHint_01"));
    EXPECT_FALSE(shell.saved->has("puzzlesolved1"));

    // The dials are back at 1 after the view was closed. Two taps bring q1 to 3, and three take q2
    // round from 1 to 1 again. The solved lock also takes the chest from the list.
    taps({"q1", "q1", "q2", "q2", "q2", "lock1"});
    EXPECT_EQ(frame("safe"), 12);
    EXPECT_THAT(level().items, IsEmpty());
    taps({"downbtn", "zoom2"});
    EXPECT_EQ(frame("lock1"), 2);
    EXPECT_FALSE(visible("mcHint_01"));
}

TEST_F(EngineTest, TheListScrollsByDragAndByArrowAndADragSelectsNothing) {
    taps({"playbtn1", "obj1"});
    // The pointer goes down on the list and is let go 40 pixels higher, which scrolls it instead
    // of choosing the item.
    play("press 764 100\nmove 764 80\nmove 764 60\nrelease 764 60\nwait 2000");
    EXPECT_EQ(level().selected, 0);
    EXPECT_LT(clip("mcContainer").y(), 0);

    // The button is released away from the arrow, which has to end the scrolling as well.
    play("press mcDownRight\nwait 9000\nrelease 300 300");
    EXPECT_TRUE(tappable("i9"));
    play("press mcUpLeft\nwait 9000\nrelease mcUpLeft");
    EXPECT_EQ(clip("mcContainer").y(), 0);

    tap("i1");
    EXPECT_EQ(text("txtObject"), "Key");
    play("move 300 300");
    EXPECT_EQ(text("txtObject"), "");
}

TEST_F(EngineTest, HelpIsReportedOnceAGame) {
    const std::string page = "site/gatewick/game/qmk-l7p2";
    tap("playbtn1");
    EXPECT_EQ(saved("arrShownHint"), Value(List{}));
    tap("mcHint_02");
    EXPECT_EQ(frame("mcHintContainer"), 2);
    // btn2 refuses and btn1 agrees, so only the last of the three questions is reported, first as
    // a use and then with its page.
    taps({"mcHintContainer", "zoom61", "video2", "btn2", "skip2", "btn2", "video2", "btn1"});
    EXPECT_THAT(calls(), ElementsAre("hint", "solution", page));

    restart();
    // The record remembers that the page was paid for: it opens again without a question and
    // without another "solution". The hint and the skip, both used a second time below, add no
    // call either.
    taps({"btnLoad", "video2", "skip2", "btn1"});
    EXPECT_EQ(level().scene, "zoom3");
    taps({"downbtn", "mcHint_02", "mcHintContainer", "zoom61", "skip2", "btn1"});
    EXPECT_THAT(calls(), ElementsAre(page, "skip"));
}

TEST_F(EngineTest, ASolveIsReportedOnceAndLeadsOnOnlyFromItsOwnScene) {
    // The solve waits 500 ms before it moves on to zoom3. Leaving the close-up in that time drops
    // the move but keeps the solved flag, and the second answer is not reported.
    taps({"playbtn1", "zoom61", "answer", "answer", "downbtn"});
    wait(1000);
    EXPECT_EQ(level().scene, "main1");
    EXPECT_EQ(saved("puzzlesolved62"), Value(true));

    taps({"zoom99", "zoom61", "answer", "skip2"});
    // Back in its own scene a repeated answer still leads on, and the skip button no longer asks
    // its question.
    wait(500);
    EXPECT_EQ(level().scene, "zoom3");
    EXPECT_FALSE(visible("btn1"));
    EXPECT_THAT(calls(), ElementsAre("solved"));
}

TEST_F(EngineTest, TheClockStandsForSettingsPauseAndAbsence) {
    taps({"playbtn1", "settings_btn"});
    play("wait 3000\naway\nreturn\nwait 3000");
    EXPECT_FALSE(shell.musicPlaying);
    taps({"btnMute", "pause_btn"});
    EXPECT_FALSE(shell.common.effctsound);
    wait(3000);
    EXPECT_FALSE(shell.saved->has("timeCount"));

    tap("pauseMc");
    EXPECT_TRUE(shell.musicPlaying);
    taps({"settings_btn", "pause_btn"});
    // Going away twice must leave one clock running. A second one, started by the extra return,
    // would show more than three seconds here.
    play("away\nreturn\naway\nreturn\nwait 3000");
    EXPECT_EQ(text("timeText"), "00:03");
    taps({"zoom1", "settings_btn", "btnMute1", "rate_btn", "coinT", "gemT", "walkthroughmc"});
    EXPECT_FALSE(shell.musicPlaying);
    EXPECT_FALSE(shell.common.pausevar);
    taps({"settings_btn", "home_btn1"});
    EXPECT_THAT(calls(), ElementsAre("rate", "earn coins", "earn gems", "walkthrough", "title"));
}

TEST_F(EngineTest, ADamagedGameResumesInTheFirstRoomAndASoundOneUnchanged) {
    // No label, an unknown scene, the end screen, an inner view and a value that is no text all
    // lead to the first room. Item 9 does not exist, so only the key is kept, in slot 1, and the
    // slot count of 1e9 becomes 10 + 1 = 11.
    for (const Value& label : {Value(), Value("zoom77"), Value("cong"), Value("iner1"), Value(List{})}) {
        continueWith(
            {{"labelname", label}, {"Gobj10", 1e9}, {"invShownHint", List{1, 2}}, {"invFrameHint", List{9, 1}}});
        EXPECT_EQ(level().scene, "main1");
        EXPECT_EQ(frame("i1"), Key);
        EXPECT_EQ(saved("Gobj10"), Value(11));
    }

    // Slots named twice, and an item in two of them: each item once, in the order of its first slot.
    continueWith(
        {{"labelname", "main1"}, {"invShownHint", List{1, 1, 2, 3}}, {"invFrameHint", List{Crank, Key, Key, Chest}}});
    // Slot 1 goes to the crank, so the key named with it is dropped there and taken from slot 2;
    // the chest keeps slot 3.
    EXPECT_THAT(level().items, ElementsAre(Crank, Key, Chest));
    EXPECT_EQ(frame("i3"), Chest);

    taps({"obj2", "obj3", "mcHint_02", "mcHintContainer", "zoom2"});
    // A copy is needed, since the continued game writes into the record that the shell holds.
    const Record sound = *shell.saved;
    continueWith(sound);
    EXPECT_EQ(*shell.saved, sound);
}

TEST_F(EngineTest, ContinuingAFinishedGameEndsItOnceAndLeavesNothingRunning) {
    // i_hit5 is the door's last step, so the game was left between that step and the end screen.
    // 601 seconds are one too many for full marks.
    continueWith({{"labelname", "zoom3"}, {"i_hit5", true}, {"timeCount", 601}});
    wait(5000);
    EXPECT_THAT(calls(), ElementsAre("finished 7, stars 1, seconds 601"));
    EXPECT_EQ(text("score1"), "999");
    EXPECT_TRUE(visible("st1"));
    EXPECT_FALSE(visible("st2"));
    EXPECT_FALSE(shell.musicPlaying);
    // No wake-up is left on the stage: neither the clock nor an animation goes on behind the end
    // screen.
    EXPECT_FALSE(driver().stage().nextWake());
    EXPECT_FALSE(shell.saved->has("saved"));
}

TEST_F(EngineTest, TheEndScreenLeadsToAReplayOrOn) {
    taps({"playbtn1", "obj1", "zoom3", "i1", "door"});
    wait(3000);
    EXPECT_TRUE(visible("st3"));
    taps({"playagnbtn1", "playbtn1"});
    EXPECT_TRUE(tappable("obj1"));
    // skip1 is set at the end and survives the replay, and the hint is there only while that flag
    // is not set.
    EXPECT_FALSE(visible("mcHint_02")) << "the kept flag";

    taps({"settings_btn", "Levelskip"});
    driver().stage().dispatch([this] { shell.skipAnswer(false); });
    EXPECT_TRUE(visible("mcSettings"));
    shell.skipPaid = true;
    driver().stage().dispatch([this] { shell.skipAnswer(true); });
    EXPECT_FALSE(visible("star"));
    tap("next_btn");
    // The shell can answer after the level has gone. The late answer must add nothing after
    // "next".
    driver().stage().dispatch([this] { shell.skipAnswer(true); });
    EXPECT_THAT(calls(), ElementsAre("collected", "finished 7, stars 3, seconds 1", "finished 7, stars 3, seconds 0",
                                     "leave", "next"));
}

TEST_F(EngineTest, TheEndScreenAlsoLeadsBackToTheMap) {
    taps({"playbtn1", "obj1", "zoom3", "i1", "door"});
    wait(3000);
    tap("mcGameCong.home");
    EXPECT_THAT(calls(), ElementsAre("collected", "finished 7, stars 3, seconds 1", "home"));
}

TEST_F(EngineTest, CommonCodeGrantsAHintItselfOnlyWithoutAShell) {
    std::vector<bool> answers;
    const HelpAnswer answer = [&answers](bool granted) { answers.push_back(granted); };
    shell.common.funHome();
    shell.common.skipThisLevel(answer);
    shell.common.skipThisHint(1, 1, answer);
    EXPECT_THAT(answers, ElementsAre(true));

    // Building the game sets rootAccess, so the requests above ran without a shell. From here on
    // two more requests bring only one more answer.
    driver();
    shell.common.skipThisHint(1, 1, answer);
    shell.common.skipThisPuzzle(answer);
    EXPECT_THAT(answers, ElementsAre(true, true));
}

} // namespace
} // namespace qm::test
