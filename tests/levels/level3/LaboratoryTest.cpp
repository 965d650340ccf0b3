/*
 * Plays the third level by scripted drives and from prepared games, and checks scenes, items,
 * flags and the timing of its puzzles. A test usually calls continueIn with a scene, flags and
 * items, selects what it needs, and lets play run a string of commands that also holds
 * expectations. Many strings wait a measured time and look at the level while it is still locked
 * or moving, so their waits are tied to the length of the animations.
 */
#include "support/LevelTest.h"

namespace qm::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kCables = 2;
constexpr int kRedValveWheel = 4;
constexpr int kBlueValveWheel = 5;
constexpr int kWeldingCable = 6;
constexpr int kFlask = 9;
constexpr int kFourthSlide = 14;
constexpr int kCluePaper = 15;
constexpr int kSecondSlide = 17;
constexpr int kMicroscope = 19;
constexpr int kBag = 20;

using Laboratory = NumberedLevelTest<3>;

TEST_F(Laboratory, IsFinishedInTheCloseUpsBySolvingEveryPuzzle) {
    openLevel(3);
    play("include steps/level3-solved.drive");
    expectEndedWithStars(3);
}

TEST_F(Laboratory, IsFinishedFromTheRoomsByTheSkips) {
    openLevel(3);
    play("include steps/level3-skipped.drive");
    expectEndedWithStars(3);
}

TEST_F(Laboratory, IsFinishedByAPlayerWhoLeavesAfterEveryStep) {
    finishLeavingAfterEveryStep(3, "steps/level3-solved.drive");
}

TEST_F(Laboratory, EveryTargetFitsAFinger) {
    expectEveryTargetFitsAFinger(3, "steps/level3-solved.drive");
    expectEveryTargetFitsAFinger(3, "steps/level3-skipped.drive");
}

TEST_F(Laboratory, EachValveWheelFitsItsOwnSpindleAndShowsInBothViews) {
    continueIn("main1", {}, {kRedValveWheel, kBlueValveWheel, kWeldingCable});
    select(kWeldingCable);
    tap("door");
    select(kBlueValveWheel);
    // The blue wheel is refused on a1 and stays selected, so the tap on a2 needs no second select.
    // The welding cable used on the door just before is not spent.
    tap("door.a1");
    EXPECT_EQ(level().selected, kBlueValveWheel);
    play("tap door.a2\ntap zoom6\nexpect frame door.a1 1\nexpect frame door.a2 2\nexpect visible mcHint_02");
    EXPECT_THAT(level().items, ElementsAre(kRedValveWheel, kWeldingCable));
}

TEST_F(Laboratory, TheCablesInTheirSlotShowTheTorchOnceTheBitIsIn) {
    constexpr int kWeldingBit = 1;
    continueIn("main1", {}, {kWeldingBit, kCables});
    const auto picture = [this] { return clip("mcContainer.i1.picture").children().front()->currentFrame(); };
    // Selecting the cables brings up their view; the second select picks the bit to use in it. The
    // slot goes on holding item 2 but shows frame 6, the number of the welding cable.
    select(kCables);
    select(kWeldingBit);
    play("tap welding\nuntil level.locked false");
    EXPECT_THAT(level().items, ElementsAre(kCables));
    EXPECT_EQ(picture(), kWeldingCable);
    // So they stay, and in a game continued there.
    leaveAndContinue();
    EXPECT_EQ(picture(), kWeldingCable);
}

TEST_F(Laboratory, TheCablesViewClosesAtOnceAndOnceTheWeldingCableIsTakenFromIt) {
    constexpr int kWeldingBit = 1;
    constexpr int kEmptySlot = 25;
    continueIn("main1", {}, {kWeldingBit, kCables});
    const auto picture = [this](int slot) {
        return clip(numberedKey("mcContainer.i", slot) + ".picture").children().front()->currentFrame();
    };
    select(kCables);
    select(kWeldingBit);
    // The first tap on the close button leaves, even while the bit still screws in.
    play("tap welding\nwait 100\ntap closeBtn\nexpect level.scene main1");
    EXPECT_EQ(picture(1), kWeldingCable);
    select(kCables);
    // The welding cable lands on top; the cables' slot, below it, stands empty until it goes, and the view, which
    // would have nothing left to show, closes with it.
    play("tap obj6\nwait 550");
    EXPECT_EQ(picture(1), kWeldingCable);
    EXPECT_EQ(picture(2), kEmptySlot);
    play("until level.scene main1");
    EXPECT_THAT(level().items, ElementsAre(kWeldingCable));
}

TEST_F(Laboratory, AnOpenDoorLeadsOnFromItsCloseUpOnlyOnce) {
    // i_hit4 opens the way to main2 and i_hit11 the one to main4. The first visit to a close-up
    // moves on within 100 ms; the second has to stay for a full second, or the player could never
    // look at the open door.
    continueIn("main1", {"i_hit2", "i_hit3", "i_hit4", "i_hit11"});
    play("tap zoom6\nwait 100\nexpect level.scene main2\n"
         "tap main1\ntap zoom6\nwait 1000\nexpect level.scene zoom6\ntap main2\ntap main3\n"
         "tap zoom15\nwait 100\nexpect level.scene main4\n"
         "tap main3\ntap zoom15\nwait 1000\nexpect level.scene zoom15");
}

TEST_F(Laboratory, AWayOnIsOfferedOnlyWhileItLeadsSomewhere) {
    struct Case {
        const char* scene;
        std::initializer_list<const char*> flags;
        const char* way;
        bool offered;
    };
    // The two kinds of way work in opposite directions: a door is offered once its flag is set,
    // while a puzzle's close-up is offered until it is solved.
    const Case cases[] = {
        {"main1", {"i_hit2", "i_hit3"}, "main2", false},
        {"main1", {"i_hit2", "i_hit3", "i_hit4"}, "main2", true},
        {"main3", {}, "main4", false},
        {"main3", {"i_hit11"}, "main4", true},
        {"zoom12", {}, "zoom61", true},
        {"zoom12", {"puzzlesolved61"}, "zoom61", false},
        {"zoom20", {}, "zoom62", true},
        {"zoom20", {"puzzlesolved62"}, "zoom62", false},
    };
    for (const Case& expected : cases) {
        continueIn(expected.scene, expected.flags);
        EXPECT_EQ(tappable(expected.way), expected.offered) << expected.way << " in " << expected.scene;
    }
}

TEST_F(Laboratory, TheSpecimenTablesMagnifierLeadsWhereTheTableLeads) {
    continueIn("main4");
    // The lower left of the magnifier's shadow, off the table top.
    play("tap 190 420\nexpect level.scene zoom19");
}

TEST_F(Laboratory, AGameLeftAsTheBagWentInEndsOnceBackInTheArchiveOrAfterAPickUp) {
    // i_hit27 records that the bag went in, though the end screen was not reached. In main4 that
    // ends the level at once; in zoom19 the player first picks up obj18.
    continueIn("main4", {"i_hit26", "i_hit27"});
    expectEndedWithStars(3);
    continueIn("zoom19", {"i_hit27"});
    play("tap obj18\nuntil level.scene cong");
}

TEST_F(Laboratory, TheLastDoorIsSeenStandingOpenBeforeTheEndScreen) {
    continueIn("main4", {"i_hit26"}, {kBag});
    // The bag is accepted because i_hit26 is set. At 3400 ms the doors have stood open for 1.2 s,
    // and the level must still be locked in main4.
    select(kBag);
    // The leaves are fully open 2.2 s after the bag goes on; the end screen waits a good second more.
    play("tap wayOut\nwait 3400\nexpect level.scene main4\nexpect level.locked true\nexpect not tappable main3\n"
         "until level.scene cong");
}

TEST_F(Laboratory, EachPuzzleOpensItsOwnSolutionPage) {
    continueIn("zoom61");
    play("tap video1\ntap gameMc.videoskip1.btn1\nexpect link qmk-l3p1\nexpect level.record.puzzlesolved14 true");
    // The first puzzle's flag is set beforehand, so a flag shared by the two puzzles would be
    // noticed here.
    continueIn("zoom62", {"puzzlesolved14"});
    play("tap video2\ntap gameMc.videoskip2.btn1\nexpect link qmk-l3p2\nexpect level.record.puzzlesolved15 true");
}

TEST_F(Laboratory, StepsOutOfOrderDoNothing) {
    // i_hit11 opens the way to main4 but i_hit26 is missing, so the bag is refused at wayOut, just
    // as the flask is at the apparatus. Both must stay in the list.
    continueIn("main2", {"i_hit11"}, {kFlask, kBag});
    select(kFlask);
    play("tap apparatus\ntap main3\ntap main4");
    select(kBag);
    tap("wayOut");
    EXPECT_THAT(level().items, ElementsAre(kFlask, kBag));
}

TEST_F(Laboratory, TheGrilleIsUnscrewedScrewByScrewWhileThePlayerWaits) {
    constexpr int kScrewdriver = 24;
    continueIn("main4", {}, {kScrewdriver, kBag});
    select(kScrewdriver);
    play("tap wayOut\nwait 3000\nexpect level.locked true\nexpect not tappable main3\nuntil level.locked false\n"
         "expect level.record.i_hit26 true\nexpect tappable main3");
    EXPECT_THAT(level().items, ElementsAre(kBag));
}

TEST_F(Laboratory, TheKnobStartsAfreshAndTheSafeWaitsForIt) {
    continueIn("zoom23", {"i_hit14", "i_hit15", "i_hit16", "obj_taken31"});
    const std::string tryCode = "tap downbtn\ntap zoom10\ntap q1\ntap q2\ntap q2\ntap q3\ntap q3\ntap q3\n"
                                "tap q4\ntap q4\ntap q4\ntap q4\ntap lock1\n";
    // The knob needs four presses in one visit. Three are made before leaving and three after
    // coming back; if they added up, the hint would be gone after the first press of the second
    // visit. It has to be there after three and vanish with the fourth, and then the same code
    // opens the safe.
    play("tap n1\ntap n1\ntap n1\n" + tryCode + "expect frame lock1 1\nexpect not visible mcHint_04");
    play("tap downbtn\ntap zoom23\ntap n1\ntap n1\ntap n1\nexpect visible mcHint_09\n"
         "tap n1\nexpect not visible mcHint_09\n" +
         tryCode + "expect frame lock1 2");
}

TEST_F(Laboratory, ALockTakesItsClueAndItsHintAsItBeginsToOpen) {
    continueIn("zoom21", {"puzzlesolved6"}, {kMicroscope});
    // The item and the hint are checked while the level is still locked, so they have to go when
    // the lock starts to open and not when it has finished.
    play("expect visible mcHint_08\ntap q1\ntap q1\ntap q1\ntap q2\ntap q2\ntap q3\ntap q3\ntap q3\ntap q3\ntap q4\n"
         "tap lock1\nexpect level.locked true\nexpect not visible mcHint_08\nexpect level.items []");
}

TEST_F(Laboratory, ContinuingTidiesSpentItemsAway) {
    // Each item is held beside flags that leave it no further use. The cables, for one, have
    // nothing left to give once obj_taken6 says that the welding cable was taken.
    continueIn("main4", {"obj_taken6", "puzzlesolved2", "puzzlesolved3"}, {kCables, kCluePaper, kMicroscope});
    EXPECT_THAT(level().items, IsEmpty());
}

TEST_F(Laboratory, TheMicroscopeKeepsEachSlideInItsOwnHolder) {
    continueIn("main4", {"obj_taken32"}, {kMicroscope, kFourthSlide, kSecondSlide, kBag});
    select(kMicroscope);
    // The bag comes first to show that a wrong item is refused and kept. The fourth slide goes in
    // before the second, yet a4 and a2 fill and a1 and a3 stay on frame 1, so the holder depends
    // on the slide and not on the order.
    for (const int item : {kBag, kFourthSlide, kSecondSlide}) {
        select(item);
        tap("n1");
    }
    tap("closeBtn");
    select(kMicroscope);
    play("expect frame MicroscopeView.a1 1\nexpect frame MicroscopeView.a2 6\nexpect frame MicroscopeView.a3 1\n"
         "expect frame MicroscopeView.a4 6\nexpect visible mcHint_11\nexpect not visible hit2");
    EXPECT_THAT(level().items, ElementsAre(kMicroscope, kBag));
}

TEST_F(Laboratory, TheTilesTakeNoTapsWhileTheyMoveAndLeavingDropsTheTurn) {
    continueIn("zoom61");
    // The turn takes effect when the movement ends, between 400 and 550 ms after the tap: a1 still
    // shows 14 at the first time and 13 at the second. Leaving 200 ms into the solving turn
    // therefore drops it, and puzzlesolved61 stays unset.
    play("tap n5\nwait 400\nexpect not tappable reset_btn\nexpect frame puz63.a1 14\n"
         "wait 150\nexpect frame puz63.a1 13\ntap reset_btn\nexpect frame puz63.a1 14\nexpect frame n5 2\n"
         "include steps/level3/tiles.drive\ntap n6\nwait 200\ntap downbtn\nwait 2000\nexpect level.scene main3");
    EXPECT_FALSE(isSet("puzzlesolved61"));
}

TEST_F(Laboratory, ResettingSolvedTilesFreesTheButtonsAndStillLeadsToTheReward) {
    continueIn("zoom61");
    // The way to the reward is already decided when the tiles are solved. A reset puts the
    // pictures back, a1 to 14 and a16 to 1, but does not call off the change to zoom12.
    play("include steps/level3/tiles.drive\ntap n6\nuntil level.record.puzzlesolved61 true\nexpect not tappable n1\n"
         "tap reset_btn\nexpect frame puz63.a1 14\nexpect frame puz63.a16 1\nexpect tappable n1\n"
         "until level.scene zoom12");
}

TEST_F(Laboratory, TheSolvedTurntableStaysInViewThenTheCaseIsSeenOpening) {
    continueIn("zoom62");
    play("include steps/level3/turntable.drive\nwait 1100\nexpect level.scene zoom62\nexpect not tappable n1\n"
         "until level.scene zoom20\nexpect level.locked true\nexpect not tappable obj19\n"
         "until level.locked false\nexpect tappable obj19");
}

TEST_F(Laboratory, AMissionMetByAPuzzleIsAnnouncedOnlyOnceItsRewardIsSeenOpen) {
    const struct {
        std::string puzzle, solution, reward;
    } puzzles[] = {
        {"zoom62", "include steps/level3/turntable.drive", "zoom20"},
        {"zoom61", "include steps/level3/tiles.drive\ntap n6\nuntil level.record.puzzlesolved61 true", "zoom12"},
    };
    for (const auto& [puzzle, solution, reward] : puzzles) {
        SCOPED_TRACE(puzzle);
        // The running game is ended before the save is written, so that continueIn starts from
        // this player and not from the one of the puzzle before.
        kill();
        Record player = seasonedPlayer();
        player.set("GlobalTimerOn", true);
        player.set("MissionCount", 1);
        player.set("GsaveTime", static_cast<double>(options.clock));
        player.set("TotalPuzzCompleteCount", 4); // The first mission of the day asks for five.
        writeSave(player);
        continueIn(puzzle.c_str());
        // The count reaches 5 in the save at once, but the announcement has to wait. It is looked
        // for 1100 ms later in the puzzle and again while the reward opens, and may appear once
        // the level is unlocked.
        play(solution + "\nexpect saved TotalPuzzCompleteCount 5\nexpect not visible MissionGet\nwait 1100\n" +
             "expect level.scene " + puzzle + "\nexpect not visible MissionGet\nuntil level.scene " + reward +
             "\nwait 100\nexpect level.locked true\nexpect not visible MissionGet\n"
             "until level.locked false\nwait 300\nexpect frame MissionGet 1\nexpect tappable MissionGet.ok_btn");
    }
}

TEST_F(Laboratory, APlayerWhoLeavesASolvedPuzzleStaysWhereTheyAre) {
    continueIn("zoom62");
    // Leaving during the pause cancels the move to the reward: 2 s later the player is still in
    // main4, where obj19 can already be taken.
    play("include steps/level3/turntable.drive\nexpect not tappable reset_btn\n"
         "tap downbtn\nwait 2000\nexpect level.scene main4\nexpect tappable obj19");
    continueIn("zoom61");
    // The finished picture stays in view well over a second before the way on.
    play("include steps/level3/tiles.drive\ntap n6\nuntil level.record.puzzlesolved61 true\nwait 1200\n"
         "expect level.scene zoom61\ntap downbtn\nwait 2000\nexpect level.scene main3\nexpect tappable locker.zoom12");
}

TEST_F(Laboratory, EachRideOnTheTurntableTurnsAPiecesPictureAQuarter) {
    // Piece 1 starts in slot 4 and goes through 3 and 2 to 8 without changing its picture from
    // frame 1. One turn there makes it frame 6, which it keeps on stepping off. Frame 5 is a slot
    // without a piece.
    continueIn("zoom62");
    // Piece 1 boards, pieces 3 and 2 make room on slot 6, and piece 1 gets off there.
    play("tap n4\ntap n3\nwait 100\ntap n3\ntap n2\nwait 100\ntap n2\ntap n8\nwait 100\n"
         "tap n5\ntap n4\nwait 100\ntap n6\ntap n5\nwait 100\ntap btn\nwait 550\ntap n8\ntap n6\nexpect frame n6 6\n"
         "wait 100\ntap reset_btn\ninclude steps/level3/turntable.drive\n"
         "expect frame n1 5\nexpect frame n2 5\nexpect frame n3 5\n"
         "expect frame n4 13\nexpect frame n5 12\nexpect frame n6 11\nexpect frame n7 10");
}

TEST_F(Laboratory, ARefusedPieceShakesWithASecondClickAndComesBackToItsPlace) {
    continueIn("zoom62");
    const double home = clip("n4").x();
    play("tap n4\ntap n2\nwait 60");
    EXPECT_NE(clip("n4").x(), home);
    // This call discards what has sounded so far, so that the list read after the shake holds the
    // second click alone.
    sounds();
    play("wait 400");
    EXPECT_EQ(clip("n4").x(), home);
    EXPECT_THAT(sounds(), ElementsAre(testing::HasSubstr("arrowsnd")));
    // A reset in mid-shake puts the piece back at once.
    play("tap n4\ntap n2\nwait 120\ntap reset_btn");
    EXPECT_EQ(clip("n4").x(), home);
}

TEST_F(Laboratory, ASelectedPieceSurvivesATurnButNotAnotherPieceOrARefusal) {
    continueIn("zoom62");
    // Tapping the piece in slot 4 while the one in 5 is selected drops the selection instead of
    // moving it, so slot 3 stays on 5, empty. A refusal drops it too. After a turn the piece from
    // slot 4 is still selected and moves to 3 on frame 1, as it did not ride.
    play("tap n5\ntap n4\ntap n3\nexpect frame n3 5\n"
         "tap n4\ntap n2\nexpect not tappable btn\nwait 100\ntap n3\nexpect frame n3 5\n"
         "tap n4\ntap btn\nexpect not tappable n3\nwait 550\ntap n3\nexpect frame n3 1\nwait 100\n"
         "tap reset_btn\ntap n4\ntap n3\nwait 100\ntap n3\ntap n2\nwait 100\ntap n2\ntap n8\nexpect frame n8 1");
}

} // namespace
} // namespace qm::test
