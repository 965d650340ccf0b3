/*
 * Plays level 1 from start to end by scripts of steps, and then looks closely at the places where
 * order, timing or a restart matters. Those tests begin in the middle: continueIn() takes a scene,
 * the flags already set and the items held. leaveAndContinue() then shows what the record brings
 * back. Where an animation holds input, a test waits for it to settle or checks the held state
 * itself.
 */
#include "levels/level1/Items.h"
#include "support/LevelTest.h"

namespace qm::test {
namespace {

using testing::ElementsAre;

using ClockmakersHouse = NumberedLevelTest<1>;

TEST_F(ClockmakersHouse, IsFinishedThroughTheTutorialAndBothPuzzles) {
    openLevel(1);
    play("include steps/level1-solved.drive");
    expectEndedWithStars(3);
}

TEST_F(ClockmakersHouse, IsFinishedByTheSkips) {
    openLevel(1);
    play("include steps/level1-skipped.drive");
    expectEndedWithStars(3);
}

TEST_F(ClockmakersHouse, IsFinishedByAPlayerWhoLeavesAfterEveryStep) {
    finishLeavingAfterEveryStep(1, "steps/level1-solved.drive");
}

TEST_F(ClockmakersHouse, EveryTargetFitsAFinger) {
    expectEveryTargetFitsAFinger(1, "steps/level1-solved.drive");
    expectEveryTargetFitsAFinger(1, "steps/level1-skipped.drive");
}

TEST_F(ClockmakersHouse, TheTutorialOffersOneCloseUpAtATime) {
    // In steps 1 to 5 the note and the close-up with the step's number are the only ones on offer.
    // Step 6 has neither, and offers the letter and the way to main2 instead.
    const auto expectStep = [this](int step) {
        for (int number = 1; number <= 5; ++number) {
            EXPECT_EQ(visible(numberedKey("tut", number)), number == step) << "step " << step << ", note " << number;
            EXPECT_EQ(tappable(numberedKey("zoom", number)), number == step) << "step " << step << ", way " << number;
        }
        for (const char* const lookOnly : {"zoom6", "zoom7"}) {
            EXPECT_FALSE(tappable(lookOnly)) << "step " << step << ", " << lookOnly;
        }
        EXPECT_EQ(visible("skipee"), step == 1) << step;
        EXPECT_EQ(visible("letp"), step == 6) << step;
        EXPECT_EQ(tappable("main2"), step == 6) << step;
        play("expect fits");
    };
    openLevel(1);
    tap("playbtn1");
    int step = 1;
    for (const Move& move : movesOf("steps/level1/tutorial.drive")) {
        // Only a view of main1 begins a new step; moves made inside a close-up are played without
        // this check.
        if (level().scene == "main1") {
            expectStep(step++);
        }
        play(move.action + '\n' + move.aftermath + "\nexpect fits");
    }
    // Six views of main1 were checked, counting from 1. Without this line a script that never came
    // back to main1 would pass unnoticed.
    EXPECT_EQ(step, 7);
    EXPECT_TRUE(isSet("skip1"));
}

TEST_F(ClockmakersHouse, OnlyTheStartScreensNewGameButtonsClick) {
    const auto clicks = [this](const char* button) {
        // Drops the sounds made before the tap, so that only the tap's own are counted.
        sounds();
        tap(button);
        return std::ranges::count(sounds(), "arrowsnd_2");
    };
    const char* const backToStart = "key back\ntap exit_btn\nwait 600\ntap a1\nuntil level.scene start";
    continueIn("main2");
    play(backToStart);
    EXPECT_EQ(clicks("btnLoad"), 0);
    play(backToStart);
    EXPECT_EQ(clicks("playbtn1"), 1);
    EXPECT_EQ(clicks("btnContinue"), 0);
    play(backToStart);
    // With a game to continue, this button opens the choice between btnContinue and btnPlay.
    clicks("playbtn1");
    EXPECT_EQ(clicks("btnPlay"), 1);
    EXPECT_EQ(level().scene, "main1");
}

TEST_F(ClockmakersHouse, EachPuzzleOpensItsOwnSolutionPage) {
    continueIn("zoom61");
    play("tap video1\ntap gameMc.videoskip1.btn1\nexpect link qmk-l1p1\nexpect level.record.puzzlesolved15 true");
    continueIn("zoom62", {"puzzlesolved15"});
    play("tap video2\ntap gameMc.videoskip2.btn1\nexpect link qmk-l1p2\nexpect level.record.puzzlesolved14 true");
}

TEST_F(ClockmakersHouse, TheCatSleepsUntilItsCloseUpIsSeenAndThenStaysAwakeAfterARestart) {
    continueIn("zoom16");
    play("tap downbtn\nuntil level.scene main3\nexpect frame cat 1");
    // The breath is an animation inside the cat, so two looks half a second apart must find
    // different frames.
    const int breath = frame("cat.breath");
    wait(500);
    EXPECT_NE(frame("cat.breath"), breath) << "a sleeping cat breathes";

    play(
        "tap zoom15\nexpect level.record.puzzlesolved9 true\ntap downbtn\nuntil level.scene main3\nexpect frame cat 2");
    play("away");
    restart();
    openLevel(1);
    tap("btnLoad");
    settle();
    // The wait shows that the woken cat stays on its frame and does not play on into another.
    play("expect level.scene main3\nexpect frame cat 2\nwait 3000\nexpect frame cat 2\nexpect not visible cat.breath");
}

TEST_F(ClockmakersHouse, ThePadlockLessonWaitsForItsHintAndThenForTheRightItem) {
    continueIn("zoom3", {"obj_taken1", "obj_taken2"}, {house::Hammer, house::Chisel});
    select(house::Chisel);
    // The chisel is in hand from the start, yet the padlock stays on frame 1 until the hint has
    // been opened and closed. Frame 3, met on the second visit, is the padlock without its lesson.
    play("tap puz3.mc\nexpect frame puz3 1\n"
         "tap mcHint_01\nexpect visible ar1\ntap mcHintContainer\n"
         "tap puz3.mc\nexpect frame puz3 2");
    select(house::Hammer);
    EXPECT_EQ(clip("puz3").currentLabel(), "s1");
    select(house::Chisel);
    play("expect visible puz3.arr4\ntap downbtn\ntap zoom3\nexpect frame puz3 3");
}

TEST_F(ClockmakersHouse, TheLetterComesOnlyOnceTheFreedDoorStandsOpen) {
    continueIn("zoom5",
               {"obj_taken1", "obj_taken2", "obj_taken3", "i_hit1", "i_hit2", "hint_view", "hint_view1", "i_hit33"},
               {house::Lever});
    select(house::Lever);
    // main1 is already in view while the door still moves. The letter must stay away until the
    // lock on input ends, or it would appear before the way is open.
    play("tap puz5.mc\nuntil level.scene main1\nexpect level.locked true\nexpect not visible letp\n"
         "until level.locked false\nexpect tappable letp");
}

TEST_F(ClockmakersHouse, TheWayOutStandsOpenForAMomentBeforeTheEnd) {
    continueIn("main4", {}, {house::GreatSpanner});
    select(house::GreatSpanner);
    tap("wayOut");
    // Two seconds after the key step the scene is still main4, with input held, so the player
    // cannot walk back to main3 before the end.
    play("wait 2000\nexpect level.scene main4\nexpect level.locked true\nexpect not tappable main3");
    play("until level.scene cong");
}

TEST_F(ClockmakersHouse, ItemsLookInTheirSlotsAsTheirViewsLeftThem) {
    // The frame of the picture inside a slot tells an item's look: its own number at first, and a
    // number above house::Empty once a view has changed it.
    const auto pictureIn = [this](const char* slot) {
        return clip(slot)["picture"].children().front()->currentFrame();
    };

    // The battery with the electrometer fitted, then wired; the board under the sheet.
    continueIn("main3", {"i_hit11", "i_hit8"}, {house::Battery, house::Board});
    EXPECT_EQ(pictureIn("mcContainer.i1"), house::Empty + 2);
    EXPECT_EQ(pictureIn("mcContainer.i2"), house::Empty + 4);
    continueIn("main3", {"i_hit11", "i_hit12"}, {house::Battery});
    EXPECT_EQ(pictureIn("mcContainer.i1"), house::Empty + 3);

    // The tube, the pouch and the red box, opened in their views and emptied before they are closed.
    const std::tuple<const char*, Item, int> opened[] = {
        {"puzzlesolved2", house::Tube, house::Empty + 5},
        {"puzzlesolved4", house::Pouch, house::Empty + 6},
        {"i_hit27", house::RedBox, house::Empty + 7},
    };
    // Without its flag an item must show its own number, which proves that the new look comes from
    // the flag and not from the item alone.
    for (const auto& [flag, item, look] : opened) {
        continueIn("main3", {}, {item});
        EXPECT_EQ(pictureIn("mcContainer.i1"), item) << flag;
        continueIn("main3", {flag}, {item});
        EXPECT_EQ(pictureIn("mcContainer.i1"), look) << flag;
    }

    // The blue box, from the moment the moon key opens it.
    continueIn("main4", {}, {house::BlueBox, house::MoonKey});
    select(house::BlueBox);
    EXPECT_EQ(pictureIn("mcContainer.i1"), house::BlueBox);
    select(house::MoonKey);
    tap("moonBox");
    // Input is held while the box opens, so closeBtn cannot be used before that has ended.
    play("until level.locked false\ntap closeBtn");
    EXPECT_EQ(pictureIn("mcContainer.i1"), house::Empty + 1);
    // After loading, the look has to be worked out again from the record.
    leaveAndContinue();
    EXPECT_EQ(pictureIn("mcContainer.i1"), house::Empty + 1);
}

TEST_F(ClockmakersHouse, AReplayHasNoTutorialButTheNextLoadHas) {
    // With i_hit20 set, main4 goes straight to the end, which spares playing the level before the
    // replay.
    continueIn("main4", {"i_hit20"});
    play("until tappable MissionGet.ok_btn\ntap MissionGet.ok_btn"); // A finish this quick meets a mission.
    play("until tappable playagnbtn1\ntap playagnbtn1\ntap playbtn1");
    for (const char* const guide : {"wel", "tut1", "ht1", "skipee", "letp"}) {
        EXPECT_FALSE(visible(guide)) << guide;
    }
    // On a replay the padlock stands on frame 3 at the first visit, and the hint opens without the
    // arrow that belongs to the lesson.
    play("tap zoom3\nexpect frame puz3 3\nexpect not visible dw3\nexpect not visible arr4\n"
         "tap mcHint_01\nexpect not visible ar1\ntap mcHintContainer\ntap downbtn");
    EXPECT_FALSE(isSet("hint_view"));

    // That the tutorial is left out holds for the replay in progress and is not recorded, so a
    // loaded game welcomes the player again.
    leaveAndContinue();
    EXPECT_TRUE(visible("wel"));
}

TEST_F(ClockmakersHouse, AHintIsListedAtEveryShowingButCountedOncePerGame) {
    continueIn("zoom10");
    play("tap mcHint_03\ntap mcHintContainer");
    leaveAndContinue();
    // The list gains a 3 at both showings, one before and one after loading, while the count
    // remembers that this hint was already used.
    play("tap mcHint_03\nexpect level.record.arrShownHint [3, 3]\nexpect saved HintUseCount 1");
}

TEST_F(ClockmakersHouse, NoLockOpensBeforeItsClueIsSeen) {
    const std::tuple<const char*, const char*, std::vector<int>> locks[] = {
        {"zoom19", "lock1", {2, 1, 2, 1}},
        {"iner5", "lock2", {7, 4, 6, 3}},
        {"zoom23", "lock3", {2, 5, 3, 4}},
        {"zoom25", "lock4", {2, 4, 3}},
    };
    for (const auto& [scene, button, code] : locks) {
        continueIn(scene, {}, {house::RedBox});
        // A game does not resume in an inner view such as iner5, so the red box has to be selected
        // to open it.
        if (level().scene != scene) {
            select(house::RedBox);
        }
        for (std::size_t dial = 0; dial < code.size(); ++dial) {
            // A dial starts at 1, so a 4 in the code takes three taps and a 1 takes none. The
            // right code is set, and only the missing clue keeps the lock on frame 1.
            for (int position = 1; position < code[dial]; ++position) {
                tap(numberedKey("q", static_cast<int>(dial) + 1));
            }
        }
        tap(button);
        EXPECT_EQ(frame(button), 1) << scene;
    }
}

TEST_F(ClockmakersHouse, TheViceTakesItsStepsInOrderAndHoldsInputOnlyWhileItMoves) {
    struct Step {
        const char* tap;
        Item item;
        int restsOn;
    };
    // The numbers are the frames on which the vice comes to rest, so a step taken out of order
    // would stop elsewhere. hit2 needs no item and has no try without one.
    const Step steps[] = {
        {"rt1", house::Screw, 9}, {"hit1", house::Timber, 14}, {"hit2", kNoItem, 17}, {"hit3", house::Saw, 55}};
    continueIn("zoom22", {}, {house::Screw, house::Timber, house::Saw});
    for (const Step& step : steps) {
        if (step.item != kNoItem) {
            // This tap comes before the item is selected and must neither move the vice nor hold
            // input.
            tap(step.tap);
            EXPECT_FALSE(level().locked) << step.tap << " moved without its item";
            select(step.item);
        }
        tap(step.tap);
        EXPECT_TRUE(level().locked) << step.tap;
        settle();
        EXPECT_EQ(frame("vice"), step.restsOn) << step.tap;
    }
    play("expect not visible mcHint_08\nexpect tappable obj19");
}

TEST_F(ClockmakersHouse, ClosingAnyViewThrowsAwayEveryEmptiedContainer) {
    continueIn("main2", {"obj_taken5", "obj_taken15", "obj_taken22"},
               {house::Tube, house::Pouch, house::RedBox, house::Battery});
    // The pouch has already gone when the game is loaded, while the emptied tube and red box are
    // still there. Closing the view of the battery, which has nothing to do with them, removes
    // both.
    EXPECT_THAT(level().items, ElementsAre(house::Tube, house::RedBox, house::Battery));
    select(house::Battery);
    tap("closeBtn");
    EXPECT_THAT(level().items, ElementsAre(house::Battery));
}

TEST_F(ClockmakersHouse, TheTokenPuzzleIsSolvedAtThePushAndOnlyTheJumpWaits) {
    continueIn("zoom61");
    // The last push sets the flag at once, while the buttons are still held. The player can leave
    // before the move to the reward scene, and a second later is still in main3.
    play("tap n6\ntap reset_btn\ninclude steps/level1/tokens.drive\n"
         "tap n2\nexpect not tappable n7\nexpect level.record.puzzlesolved61 true\n"
         "tap downbtn\nwait 1000\nexpect level.scene main3");
    leaveAndContinue();
    // The reward is in the box in main3 although its opening was never seen.
    play("tap box.obj14\nuntil level.items [14]");
}

TEST_F(ClockmakersHouse, AFinishedPuzzleStaysInViewAndThenItsBoxIsSeenOpening) {
    struct Finish {
        const char* scene;
        const char* steps;
        const char* solved;
        const char* inView; ///< What the finished puzzle shows while it stays.
        const char* reward;
    };
    const Finish finishes[] = {
        {"zoom61", "tokens", "puzzlesolved61", "expect frame q7 1\nexpect frame q3 2", "zoom18"},
        {"zoom62", "wheels", "puzzlesolved62", "expect frame v1 2\nexpect frame v4 2\nexpect frame v7 2", "zoom24"},
    };
    for (const Finish& finish : finishes) {
        continueIn(finish.scene);
        // The scripts stop one push short of the solution, and n2 makes it.
        const std::string finished = std::string("include steps/level1/") + finish.steps +
                                     ".drive\ntap n2\nuntil level.record." + finish.solved + " true\n";
        // The finished puzzle is still there at 1250 ms and has given way 100 ms later. Input is
        // then held until the box has played to its last frame.
        play(finished + "wait 1250\nexpect level.scene " + finish.scene + "\nexpect not tappable reset_btn\n" +
             finish.inView + "\nwait 100\nexpect level.scene " + finish.reward +
             "\nexpect level.locked true\nuntil level.locked false");
        EXPECT_EQ(clip("box").currentFrame(), clip("box").totalFrames()) << finish.scene;
    }
}

TEST_F(ClockmakersHouse, APlayerWhoLeavesTheSolvedWheelsStaysWhereTheyAre) {
    continueIn("zoom62");
    // The wheels are solved and the move to zoom24 is pending when the player leaves. It must not
    // pull the player out of main4, where the open box leads to the same scene.
    play("include steps/level1/wheels.drive\ntap n2\nuntil level.record.puzzlesolved62 true\n"
         "expect level.scene zoom62\ntap downbtn\nwait 1000\nexpect level.scene main4\nexpect tappable box.zoom24");
    leaveAndContinue();
    EXPECT_TRUE(isSet("puzzlesolved62"));
}

TEST_F(ClockmakersHouse, ASwapHoldsOnlyItsOwnButtonsAndLightsTheLampsOfWheelsInPlace) {
    continueIn("zoom62");
    const Point home = clip("a3").position();
    // n4 exchanges the wheels at a3 and a5. After 400 ms a3 still shows 4, and by 600 ms it shows
    // 3 and a5 shows 4. A lamp is on frame 2 only when the wheel's number fits its place, so v3
    // lights and v5 does not.
    play("tap n4\nwait 400\nexpect frame a3 4\nexpect not tappable n1\nexpect tappable downbtn\n"
         "wait 200\nexpect frame a3 3\nexpect frame a5 4\nexpect frame v3 2\nexpect frame v5 1\n"
         "tap n2\nwait 600\nexpect frame v3 1\n"
         "tap reset_btn\nexpect frame a3 4\nexpect frame n4 2");
    // The clips travel during a swap, but end where they began with their pictures exchanged. A
    // clip left out of place would shift the next swap.
    EXPECT_EQ(clip("a3").position(), home);
}

} // namespace
} // namespace qm::test
