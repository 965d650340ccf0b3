/*
 * Plays the second level, partly from its start by scripted drives and partly from prepared games,
 * and checks what the player can see, tap and carry. A prepared game names a scene, the flags
 * already set and the items held; continueIn starts it, and play then runs one command per line of
 * its string. Some checks sit in those strings as expect commands, others read level() and clip()
 * between them. Waits are in milliseconds and an until command runs on to a given state, so a test
 * can stop in the middle of an animation.
 */
#include "support/LevelTest.h"

namespace qm::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The hand bag's slot picture begins on the frame with the item's own number, 5, so these
// constants serve below both as items and as picture frames.
constexpr int kQueen = 4;
constexpr int kHandBag = 5;
constexpr int kGasPipe = 7;
constexpr int kGas = 9;
constexpr int kBishop = 16;
constexpr int kCluePaper = 17;
constexpr int kKnight = 22;
constexpr int kRook = 23;
constexpr int kRustyKey = 18;
constexpr int kMooringStone = 2;
constexpr int kQuillKey = 13;
constexpr int kSteelKey = 19;
constexpr int kKnife = 8;
constexpr int kBox = 15;
constexpr int kLever = 21;
constexpr int kTape = 12;

using HarbourFort = NumberedLevelTest<2>;

TEST_F(HarbourFort, IsFinishedBySolvingEveryPuzzle) {
    openLevel(2);
    play("include steps/level2-solved.drive");
    expectEndedWithStars(3);
}

TEST_F(HarbourFort, IsFinishedByTheSkips) {
    openLevel(2);
    play("include steps/level2-skipped.drive");
    expectEndedWithStars(3);
}

// Progress that is not carried over when the game is left shows up here as a later step of the
// drive that no longer works.
TEST_F(HarbourFort, IsFinishedByAPlayerWhoLeavesAfterEveryStep) {
    finishLeavingAfterEveryStep(2, "steps/level2-solved.drive");
}

TEST_F(HarbourFort, EveryTargetFitsAFinger) {
    expectEveryTargetFitsAFinger(2, "steps/level2-solved.drive");
    expectEveryTargetFitsAFinger(2, "steps/level2-skipped.drive");
}

TEST_F(HarbourFort, TheGasPipeCountsAsUsedFromTheTap) {
    continueIn("main3", {"i_hit13"}, {kGas, kGasPipe});
    select(kGas);
    select(kGasPipe);
    tap("in2_mc");
    // The game is left straight after the tap, with no wait for the view to finish. The pipe has
    // to be spent and the step recorded by then, or the player would come back to an unfinished
    // bottle.
    leaveAndContinue();

    EXPECT_THAT(level().items, ElementsAre(kGas));
    select(kGas);
    EXPECT_TRUE(tappable("obj32"));
}

TEST_F(HarbourFort, TheGullTakesTheRustyKeyOutOfTheHandThatHeldIt) {
    openLevel(2);
    play("tap playbtn1\ninclude steps/level2/quay.drive\ninclude steps/level2/chess.drive\n"
         "tap zoom61\ntap skip1\ntap btn1\ntap obj28\nuntil level.locked false\ntap downbtn\n"
         "tap zoom22\ntap mcContainer.i1\ntap dpuz2\nuntil level.locked false\n"
         "tap zoom13\ntap obj13\nuntil level.locked false\ntap obj35\nuntil level.locked false");
    // The key is selected so that the snatch has a selection to clear: level().selected must drop
    // to 0 along with the item.
    select(kRustyKey);
    play("tap downbtn\nwait 1000");

    // The gull is on its way: the player cannot go on with the key before it is snatched.
    EXPECT_TRUE(level().locked);
    EXPECT_THAT(level().items, testing::Contains(kRustyKey));
    EXPECT_FALSE(tappable("zoom13"));

    play("until level.locked false\nexpect visible keyDrop");
    EXPECT_THAT(level().items, testing::Not(testing::Contains(kRustyKey)));
    EXPECT_EQ(level().selected, 0);
    EXPECT_FALSE(visible("Invbox"));

    // It comes once.
    play("wait 5000\ntap zoom12\ntap downbtn");
    EXPECT_FALSE(visible("keyDrop"));
    EXPECT_FALSE(level().locked);
}

TEST_F(HarbourFort, ContinuingAtTheOpenDoorEndsTheLevelAndLeavesNothingRunning) {
    // The zoom21 opening in the next test starts with the first three flags and uses the quill
    // key. With i_hit11 set as well the door counts as open, so the end follows without a tap.
    continueIn("zoom21", {"i_hit8", "i_hit9", "i_hit10", "i_hit11"});
    expectEndedWithStars(3);
    EXPECT_FALSE(level().record->has("timeCount"));
}

TEST_F(HarbourFort, AWayThatOpensStaysInViewBeforeThePlayerIsTakenThrough) {
    struct Opening {
        const char* scene;
        Record game;
        int item;
        const char* prop;
        int openFrame; ///< The first frame that shows the way wide open and at rest.
        const char* next;
    };
    const Opening openings[] = {
        {"zoom20", gameIn("zoom20", {"i_hit4", "i_hit5"}, {kMooringStone}), kMooringStone, "lpuz1", 119, "main2"},
        {"zoom22", gameIn("zoom22", {}, {kSteelKey}), kSteelKey, "dpuz2", 38, "main4"},
        {"zoom17", gameIn("zoom17", {}, {kLever}), kLever, "puz4", 51, "zoom30"},
        {"zoom30", gameIn("zoom30", {"i_hit8"}, {kTape}), kTape, "box", 54, "main4"},
        {"zoom21", gameIn("zoom21", {"i_hit8", "i_hit9", "i_hit10"}, {kQuillKey}), kQuillKey, "dpuz1", 102, "cong"},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.prop);
        continueLevel(2, opening.game);
        select(opening.item);
        tap(opening.prop);
        // Polls every 50 ms, at most 100 times, so an animation that stalls fails after 5 s
        // instead of hanging the test. The clip may pass openFrame between two polls, which is why
        // the check below is for at least that frame and not for equality.
        for (int step = 0; step < 100 && clip(opening.prop).currentFrame() < opening.openFrame; ++step) {
            wait(50);
        }
        ASSERT_GE(clip(opening.prop).currentFrame(), opening.openFrame);
        wait(1000);
        EXPECT_EQ(level().scene, opening.scene);
        EXPECT_TRUE(level().locked);
        play(std::string("until level.scene ") + opening.next);
    }
}

TEST_F(HarbourFort, TheBagTheBoxAndTheGasBottleLookAsTheirViewsLeftThemInTheirSlots) {
    const auto pictureIn = [this](const char* slot) {
        return clip(slot)["picture"].children().front()->currentFrame();
    };

    continueIn("main3", {}, {kHandBag, kKnife});
    EXPECT_EQ(pictureIn("mcContainer.i1"), kHandBag);
    select(kHandBag);
    select(kKnife);
    tap("in1_mc");
    // It changes in its slot as the cut comes to rest in its view.
    EXPECT_EQ(pictureIn("mcContainer.i1"), kHandBag);
    play("until level.locked false");
    EXPECT_EQ(pictureIn("mcContainer.i1"), 25);
    leaveAndContinue();
    EXPECT_EQ(pictureIn("mcContainer.i1"), 25);

    continueIn("main1", {}, {kBox});
    select(kBox);
    tap("BoxContentView");
    EXPECT_EQ(pictureIn("mcContainer.i1"), 26);

    // The gas bottle: its valve on; its pipe on too and the ice melted; the rook taken from the puddle.
    const std::pair<Record, int> bottles[] = {{gameIn("main3", {"i_hit13"}, {kGas}), 27},
                                              {gameIn("main3", {"i_hit13", "i_hit14"}, {kGas}), 28},
                                              {gameIn("main3", {"i_hit13", "i_hit14", "obj_taken32"}, {kGas}), 29}};
    for (const auto& [game, picture] : bottles) {
        continueLevel(2, game);
        EXPECT_EQ(pictureIn("mcContainer.i1"), picture);
    }

    // The ice still melts in the view: the slot keeps the bottle in its ice until the rook stands free.
    continueIn("main3", {"i_hit13"}, {kGas, kGasPipe});
    select(kGas);
    select(kGasPipe);
    play("tap in2_mc\nwait 1000");
    EXPECT_EQ(pictureIn("mcContainer.i1"), 27);
    play("until level.locked false");
    EXPECT_EQ(pictureIn("mcContainer.i1"), 28);
    play("tap obj32\nuntil level.locked false");
    // The rook has gone into the list ahead of the bottle, so the bottle is now looked for in the
    // second slot.
    EXPECT_EQ(pictureIn("mcContainer.i2"), 29);
}

TEST_F(HarbourFort, TheQueenCountsAsFoundOnceHerCloseUpIsLeft) {
    continueIn("main2");
    // Seeing the queen in her close-up is not enough: obj_taken4 is still unset there, and leaving
    // by downbtn sets it. No item is added, as she stays in view in the scene.
    play("tap zoom23\ntap downbtn\ntap zoom4");
    EXPECT_FALSE(isSet("obj_taken4"));
    tap("downbtn");
    EXPECT_TRUE(isSet("obj_taken4"));
    EXPECT_THAT(level().items, IsEmpty());
    play("expect visible leftQueen\ntap zoom23\nexpect visible leftQueen");
}

TEST_F(HarbourFort, TheDialsWaitUntilTheFourPiecesAreSeenTogether) {
    // All four obj_taken flags are set, but i_hit15 is not, so q1 stays on frame 1 when tapped.
    // Opening the queen's view and closing it again releases the dials, and the same tap then
    // reaches frame 2.
    continueIn("zoom23", {"obj_taken4", "obj_taken16", "obj_taken31", "obj_taken32", "i_hit12", "i_hit14"}, {kQueen});
    play("expect visible stuckNote\nexpect fits\nexpect not visible mcHint_08\ntap q1\nexpect frame q1 1");
    select(kQueen);
    play("tap closeBtn\nexpect not visible stuckNote\nexpect visible mcHint_08\ntap q1\nexpect frame q1 2");
}

TEST_F(HarbourFort, TheOpeningCabinetTakesEveryPieceAndTheirEmptiedHolders) {
    continueIn("zoom23", {"obj_taken4", "obj_taken16", "obj_taken31", "obj_taken32", "i_hit12", "i_hit14", "i_hit15"},
               {kQueen, kHandBag, kGas, kBishop, kKnight, kRook});
    // With i_hit15 set the dials answer at once. Four taps on q1, one on q2, three on q3 and two
    // on q4 set the combination that lock1 then tests.
    play("tap q1\ntap q1\ntap q1\ntap q1\ntap q2\ntap q3\ntap q3\ntap q3\ntap q4\ntap q4\ntap lock1\n"
         "until tappable obj23");
    EXPECT_THAT(level().items, IsEmpty());
}

TEST_F(HarbourFort, AnOpenWayLeadsStraightOnFromItsCloseUp) {
    // The opening test above starts zoom20 without i_hit6 and has to use the stone; with the flag
    // set, the close-up passes the player on within 200 ms.
    continueIn("main1", {"i_hit4", "i_hit5", "i_hit6"});
    play("tap zoom20\nwait 200\nexpect level.scene main2");
    continueIn("main3", {"i_hit7"});
    play("tap zoom22\nwait 200\nexpect level.scene main4");
}

TEST_F(HarbourFort, TheWheelsAndTheirHelpWaitForTheCluePaper) {
    continueIn("zoom61", {}, {kCluePaper});
    play("expect visible stuckNote\nexpect fits\ntap n2\ntap ck\nexpect frame b1 1\nexpect frame m1 1");
    for (const char* const waiting : {"skip1", "video1", "reset_btn", "mcHint_09", "a1"}) {
        EXPECT_FALSE(visible(waiting)) << waiting;
    }

    select(kCluePaper);
    // The first n2 leaves the wheels on 2 and 6, which is no pair, and ck goes to frame 2. Then n1
    // turns them back to 1 and 1, a pair, so the next check lights t1 until the reset puts it out.
    play("tap CluePaperView\ntap closeBtn\nexpect visible skip1\n"
         "tap n2\ntap ck\nwait 200\nexpect frame ck 2\n"
         "tap n1\ntap ck\nwait 100\nexpect frame ck 1\nexpect frame t1 2\n"
         "tap reset_btn\nexpect frame t1 1");
}

TEST_F(HarbourFort, ATileSlidesACellAtATimeWhileTheBoardTakesNoPresses) {
    continueIn("zoom62");
    // The first h1 does nothing, as no tile is selected yet. The tile then needs 300 ms a cell:
    // from cell 4 it reaches 3 at 300 ms and 1 at 900 ms, and the board is free again at 1200 ms.
    // Leaving by downbtn stays possible meanwhile.
    play("tap h1\nwait 600\nexpect frame puzz1.i4 4\n"
         "tap puzz1.i4\ntap h1\nwait 299\nexpect frame puzz1.i4 4\n"
         "wait 1\nexpect frame puzz1.i3 4\nexpect not tappable rest\nexpect tappable downbtn\n"
         "wait 600\nexpect frame puzz1.i1 4\nexpect visible i1.glow\nexpect not visible i4.glow\n"
         "wait 300\nexpect tappable rest\nexpect not visible glow");
}

TEST_F(HarbourFort, ASolvedPuzzleIsSeenOpeningOnItsRewardWhileTheLevelTakesNoTaps) {
    struct Reward {
        const char* puzzle;
        std::initializer_list<const char*> flags;
        const char* solve;
        const char* skip;
        const char* scene;
        const char* opening;
        const char* prize;
    };
    const Reward rewards[] = {
        {"zoom61", {"i_hit19"}, "include steps/level2/wheels.drive", "skip1", "zoom28", "safeDoor", "obj28"},
        {"zoom62", {}, "include steps/level2/tiles.drive\ntap h2", "skip2", "zoom29", "compartment", "obj29"},
    };
    for (const Reward& reward : rewards) {
        SCOPED_TRACE(reward.scene);
        // The clip is looked up anew on each call, because the reward's scene replaces the
        // puzzle's between calls.
        const auto isOpen = [&] { return clip(reward.opening).currentFrame() == clip(reward.opening).totalFrames(); };
        continueIn(reward.puzzle, reward.flags);
        play(std::string(reward.solve) + "\nuntil level.scene " + reward.scene);
        EXPECT_TRUE(level().locked);
        EXPECT_FALSE(isOpen());
        EXPECT_FALSE(tappable(reward.prize));
        play("until level.locked false");
        EXPECT_TRUE(isOpen());
        EXPECT_TRUE(tappable(reward.prize));

        // A skipped puzzle shows its reward already open: there is no wait between arriving in the
        // scene and these checks.
        continueIn(reward.puzzle, reward.flags);
        play(std::string("tap ") + reward.skip + "\ntap btn1\nexpect level.scene " + reward.scene);
        EXPECT_TRUE(isOpen());
        EXPECT_TRUE(tappable(reward.prize));
    }
}

TEST_F(HarbourFort, TheSafeDoorSwingsOpenWithItsWheelsWhereTheLastPairLeftThem) {
    struct Order {
        const char* presses;
        std::array<int, 4> wheels; // b1, r1, b2, r2
    };
    // The wheels start at 1, 1, 1, 1. In the second order three n2 give 4, 4, 4, 1, two n1 give 2,
    // 2, 6, 1, and two n4 take the right wheel past 6 to 2 and its pinion to 3, hence 2, 2, 2, 3.
    const Order orders[] = {
        {"include steps/level2/wheels.drive", {4, 4, 4, 1}}, // moon and heart last
        {"tap ck\ntap n2\ntap n2\ntap n2\ntap ck\ntap n1\ntap n1\ntap n4\ntap n4\ntap ck",
         {2, 2, 2, 3}}, // star and boat
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.presses);
        continueIn("zoom61", {"i_hit19"});
        play(std::string(order.presses) + "\nuntil level.scene zoom28");
        EXPECT_LT(frame("safeDoor"), 13) << "the door has turned its face away";
        // The extra parentheses keep the preprocessor from splitting the macro's argument at the
        // commas inside the braces.
        EXPECT_EQ((std::array{frame("safeDoor.b1"), frame("safeDoor.r1"), frame("safeDoor.b2"), frame("safeDoor.r2")}),
                  order.wheels);
    }
}

TEST_F(HarbourFort, TheLastSlideSolvesOnceEvenIfPressedAgainAndLeft) {
    continueIn("zoom62");
    // The repeated presses fall within the 300 ms of a one-cell slide. A total of 1 shows that
    // they did not count the solution again, and the 2000 ms in main4 that no late scene change
    // pulls the player back to the reward.
    play("include steps/level2/tiles.drive\n"
         "tap h2\nwait 100\ntap h2\nwait 100\ntap h2\ntap downbtn\n"
         "wait 400\nexpect level.scene zoom29\n"
         "tap downbtn\nwait 2000\nexpect level.scene main4\nexpect saved TotalPuzzCompleteCount 1");
    EXPECT_TRUE(isSet("puzzlesolved62"));
}

} // namespace
} // namespace qm::test
