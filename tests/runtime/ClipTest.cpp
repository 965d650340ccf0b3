/*
 * Drives clips through a stage whose time moves only when a test lets it, and checks what they
 * show and which scripts ran. The constructor loads small timelines and gives Door scripts that
 * log the clip's name and frame, so the order of the log is the order in which children started.
 * Tests empty the log with takeLog before the step they judge, since showing a clip may already
 * have written to it.
 */
#include "StageFixture.h"

namespace qm {
namespace {

class ClipTest : public StageFixture {
protected:
    ClipTest() {
        // Index 0 in a placement is Door, the first timeline, so door, hatch and rug all log as
        // they start. In Room the door lives on frames 2 to 3 and the hatch on 2 to 5; the other
        // tests count on these spans.
        load({.timelines = {
                  {.className = "Door", .length = 3},
                  {.className = "Room",
                   .length = 6,
                   .labels = {{"dark", 2}, {"lit", 4}},
                   .placements = {placed(0, "door", {2, 3}), placed(0, "hatch", {2, 5}), placed(0, "rug")}},
                  {.className = "Flame", .length = 3, .plays = true},
                  {.className = "Swing",
                   .length = 4,
                   .placements = {{.content = LocalClip{0},
                                   .spans = {{1, 4}},
                                   .poses = {{}, {Matrix::translation(1, 0)}, {Matrix::translation(2, 0)}}}}},
              }});
        library.define("Door", [this](Clip& door) {
            door.addFrameScript(1, note(door.name() + " 1"));
            door.addFrameScript(2, note(door.name() + " 2"));
        });
    }
};

TEST_F(ClipTest, JumpsClampKeepLabelsAndIgnoreUnknownOnes) {
    Clip& room = show("Room");
    EXPECT_EQ(room.currentLabel(), "");
    room.gotoAndPlay(99);
    EXPECT_EQ(room.currentFrame(), 6);
    EXPECT_EQ(room.currentLabel(), "lit");
    // An unknown label changes nothing, not even the playing state, so the clip goes on from frame
    // 6. At 24 frames a second a frame lasts 41.7 ms, and 42 ms is just enough for one step.
    room.gotoAndStop("cellar");
    EXPECT_TRUE(room.playing());
    wait(42ms);
    EXPECT_EQ(room.currentFrame(), 1) << "a playing clip wraps";

    room.addFrameScript(1, note("again"));
    const ClipRef rug = room["rug"];
    takeLog();
    // -3 clamps to frame 1, where the clip already stands: it stops, but neither runs the frame's
    // script again nor makes the rug anew.
    room.gotoAndStop(-3);
    EXPECT_FALSE(room.playing());
    EXPECT_TRUE(rug);
    EXPECT_EQ(takeLog(), Log{});
}

TEST_F(ClipTest, AClipMadeByNameHasRunItsFirstFrameAndPlaysOnlyWhenItsArtSaysSo) {
    const ClipPtr door = library.getClass("Door", "front");
    EXPECT_EQ(takeLog(), Log{"front 1"});
    Clip& room = show("Room");
    Clip& flame = show("Flame");
    wait(50ms);
    EXPECT_FALSE(room.playing());
    EXPECT_EQ(room.currentFrame(), 1);
    EXPECT_TRUE(flame.playing());
    EXPECT_EQ(flame.currentFrame(), 2);
}

TEST_F(ClipTest, AFramesScriptRunsBeforeItsNewChildrensAndMayOverruleThem) {
    Clip& room = show("Room");
    EXPECT_EQ(takeLog(), Log{"rug 1"});

    room.addFrameScript("dark", [&] {
        log.push_back("room");
        // The door exists by now but has not started, so sending it to frame 2 means that its
        // frame 1 script never runs.
        room["door"].gotoAndStop(2);
    });
    room.gotoAndStop("dark");
    EXPECT_EQ(takeLog(), (Log{"room", "door 2", "hatch 1"}));

    room.gotoAndStop(1);
    // This replaces the earlier script on the frame. Its jump to frame 4 lies past the door's span
    // but within the hatch's, so only the hatch starts, and the inner stop outlasts the outer
    // play.
    room.addFrameScript("dark", [&] { room.gotoAndStop("lit"); });
    room.gotoAndPlay("dark");
    EXPECT_EQ(takeLog(), Log{"hatch 1"}) << "the door was gone before it could start";
    EXPECT_FALSE(room.playing());
}

TEST_F(ClipTest, PlacedChildrenLiveAcrossTheirSpanAndAddedOnesStayOnTop) {
    Clip& room = show("Room");
    Clip& lamp = room.addChild(library.getClass("Flame", "lamp"));
    room.gotoAndStop(2);
    // A ClipRef does not keep its clip alive: it turns false once frame 4 takes the door away.
    // Going back to 3 makes a new door, at frame 1 rather than the 3 the old one was left at.
    const ClipRef door = room["door"];
    door->gotoAndStop(3);
    room.gotoAndStop(3);
    EXPECT_EQ(&room["door"], door.get());
    room.gotoAndStop(4);
    EXPECT_FALSE(door);
    room.gotoAndStop(3);
    EXPECT_EQ(room["door"].currentFrame(), 1);

    Log order;
    for (const ClipPtr& child : room.children()) {
        order.push_back(child->name());
    }
    // Placed children keep the order of their placements, though the rug was made before the door,
    // and the added lamp stays above those placed after it.
    EXPECT_EQ(order, (Log{"door", "hatch", "rug", "lamp"}));
    EXPECT_EQ(lamp.path(), "Room.lamp");
}

TEST_F(ClipTest, TwentyFourFramesTakeASecondAndAtRateZeroOnlyTimersRun) {
    int ticks = 0;
    Task counting = scope.onTick([&] { ++ticks; });
    wait(1000ms);
    EXPECT_EQ(ticks, 24);

    Clip& flame = show("Flame");
    stage.setFrameRate(0);
    scope.every(400ms, note("interval"));
    wait(1000ms);
    EXPECT_EQ(ticks, 24);
    EXPECT_EQ(flame.currentFrame(), 1);
    // Intervals follow time, not frames: in 1000 ms one of 400 ms fires at 400 and 800.
    EXPECT_EQ(takeLog().size(), 2U);

    stage.setFrameRate(24);
    // An hour would be 86400 frames; at most 7 more than the 24 already counted may run.
    stage.catchUp(stage.now() + 1h);
    EXPECT_LE(ticks, 31) << "a stall is not raced through";
    EXPECT_LE(takeLog().size(), 2U);

    scope.clear();
    flame.stop();
    EXPECT_EQ(stage.nextWake(), std::nullopt);
}

TEST_F(ClipTest, AWindowSleepsThroughFramesThatChangeNothingAndTheyStillRun) {
    Clip& room = show("Room");
    room.gotoAndPlay(4);
    // Frame 5 holds what 4 shows; at 6 the hatch goes.
    const Millis fifth = *stage.nextWake();
    // The division is in whole milliseconds and gives 41, so 1 ms is added to reach the end of a
    // 41.7 ms frame.
    const Millis sixth = fifth + 1000ms / 24 + 1ms;
    EXPECT_EQ(stage.nextWakeToShow(), sixth);
    stage.catchUp(sixth);
    EXPECT_EQ(room.currentFrame(), 6);

    room.gotoAndPlay(4);
    room.addFrameScript(5, note("script"));
    EXPECT_EQ(stage.nextWakeToShow(), stage.nextWake()) << "a frame with a script is woken for";
    room.gotoAndPlay(3);
    EXPECT_EQ(stage.nextWakeToShow(), stage.nextWake()) << "and so is one that takes a child away";
    room.hide();
    EXPECT_EQ(stage.nextWakeToShow(), stage.nextWake()) << "even where it cannot show, since a child may run code";

    // With the room stopped, the swing alone decides the next wake.
    room.stop();
    Clip& swing = show("Swing");
    swing.play();
    EXPECT_EQ(stage.nextWakeToShow(), stage.nextWake()) << "a child that moves is woken for";
    swing.hide();
    EXPECT_GT(stage.nextWakeToShow(), stage.nextWake()) << "but not where it cannot show";
}

TEST_F(ClipTest, WhatAClipScheduledEndsWithItAndItOutlivesTheEventThatRemovedIt) {
    Clip& room = show("Room");
    room["rug"].scope().after(20ms, note("timer"));
    scope.tween(room["rug"], 0.1, {.x = 5, .onComplete = note("tween")});
    const auto callback = room.scope().guard(note("callback"));
    const std::weak_ptr<int> companion = room.attach<std::shared_ptr<int>>(std::make_shared<int>());
    takeLog();

    // The room goes at 10 ms, before the rug's timer at 20 ms and the tween's end at 100 ms, so
    // neither may log. The clip and its companion must last until this handler returns, as it
    // still uses them after the removal.
    room.scope().after(10ms, [&] {
        room.remove();
        room.scope().after(1ms, note("too late"));
        EXPECT_FALSE(companion.expired());
    });
    wait(1s);
    callback();
    EXPECT_TRUE(companion.expired());
    EXPECT_EQ(takeLog(), Log{});
}

TEST_F(ClipTest, AnErrorEndsOnlyItsOwnScript) {
    stage.errorRaised.connect(scope, [this](const std::string& error) { log.push_back(error); });
    Clip& room = show("Room");
    takeLog();
    room.addFrameScript(2, [&] { (void)library.getClass("Ghost"); });
    room.gotoAndStop(2);
    // The script's error is reported, and the children placed on that frame still start after it.
    EXPECT_EQ(takeLog(), (Log{"no class is called \"Ghost\"", "door 1", "hatch 1"}));

    // The two frames send the clip to each other for ever; the chain has to be broken off with a
    // single error instead of hanging.
    room.addFrameScript(4, [&] { room.gotoAndStop(5); });
    room.addFrameScript(5, [&] { room.gotoAndStop(4); });
    room.gotoAndStop(4);
    EXPECT_THAT(takeLog(), testing::ElementsAre(testing::HasSubstr("without end")));
}

TEST_F(ClipTest, TheFirstDefinitionOfAClassWins) {
    load({.timelines = {{.className = "Door", .length = 9}}});
    EXPECT_EQ(library.getClass("Door")->totalFrames(), 3);
}

TEST_F(ClipTest, ALaterTweenTakesOverOnlyTheNamedProperties) {
    Clip& door = show("Door");
    takeLog();
    scope.tween(door, 1, {.x = 100, .y = 100, .onComplete = note("first")});
    wait(496ms);
    // Quadratic easing out gives 1 - (1 - 0.5)^2 = 0.75 halfway through.
    EXPECT_NEAR(door.x(), 75, 1) << "the default ease is quadratic";
    scope.tween(door, 0.1, {.x = 10, .onComplete = note("second")});
    wait(504ms);
    EXPECT_EQ(door.position(), (Point{10, 100}));
    // The second tween takes x alone and ends near 596 ms. The first still carries y to 100 at
    // 1000 ms and then reports its own end, hence the order.
    EXPECT_EQ(takeLog(), (Log{"second", "first"}));
}

TEST_F(ClipTest, EveryEaseEndsWhereItWasSentAndOnlyBackOutOvershoots) {
    Clip& door = show("Door");
    const std::tuple<Ease, double, double> eases[] = {
        // The ease, where it is halfway through the time, and the farthest it gets.
        {Ease::Linear, 50, 100},
        {Ease::QuadOut, 75, 100},
        {Ease::ExpoOut, 97, 100},
        {Ease::BackOut, 109, 110},
    };
    for (const auto& [ease, halfway, farthest] : eases) {
        door.setPosition({});
        double reached = 0;
        // The farthest point is sampled in onUpdate, so a linear tween reaches 100 here only if
        // the update also runs at the final position. ExpoOut is at 1 - 2^-5, about 0.97, halfway.
        scope.tween(door, 1, {.x = 100, .ease = ease, .onUpdate = [&] { reached = std::max(reached, door.x()); }});
        wait(500ms);
        EXPECT_NEAR(door.x(), halfway, 1) << int(ease);
        wait(600ms);
        EXPECT_DOUBLE_EQ(door.x(), 100) << int(ease);
        EXPECT_NEAR(reached, farthest, 0.5) << int(ease);
    }
}

} // namespace
} // namespace qm
