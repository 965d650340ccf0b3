/*
 * Drags, throws and tweens a list through the pointer and the fixture's clock, then checks where
 * it rests and what the scroller reports. Vertical positions run from 0 at the start to 400 - 1000
 * = -600 at the end, and yPerc maps 0 to 100 onto that range.
 */
#include "StageFixture.h"

#include "runtime/Scroller.h"

namespace qm {
namespace {

/// A list 1000 tall in a window of 400.
class ScrollerTest : public StageFixture {
protected:
    ScrollerTest() {
        load({.timelines = {{.className = "List", .placements = {area({0, 0, 100, 1000})}}}});
        list = &show("List");
        scroller.setContent(*list);
        scroller.importProp({{"orientation", Scroller::Orientation::Vertical}, {"boundHeight", 400.0}});
        scroller.follow(*list);
        wait(1s);
    }

    void drag(double from, double to) {
        stage.pointer().press({50, from});
        wait(30ms);
        stage.pointer().move({50, to});
    }

    Clip* list;
    Scroller scroller{stage};
};

TEST_F(ScrollerTest, ATapInsideTheHoldAreaIsNotADrag) {
    // True before any press; a press clears it until the hold area is travelled.
    EXPECT_TRUE(scroller.isMovedV());
    scroller.fling();
    EXPECT_EQ(stage.nextWake(), std::nullopt) << "a release before any press throws nothing";

    drag(300, 291);
    EXPECT_FALSE(scroller.isMovedV());
    stage.pointer().move({50, 290});
    EXPECT_EQ(list->y(), -10);
    EXPECT_TRUE(scroller.isMovedV());
    EXPECT_FALSE(scroller.isMoved());
}

TEST_F(ScrollerTest, AGestureThatTravelsTheHoldAreaIsADragWhereverTheContentCannotFollow) {
    scroller.setStickTouch(true);
    const struct {
        const char* what;
        Point to;
    } gestures[] = {{"past the start, which holds it", {50, 340}}, {"across the list", {62, 292}}};
    // The second gesture goes 12 across but 8 up, and 8 alone would stay inside the hold area of
    // 10.
    for (const auto& [what, to] : gestures) {
        SCOPED_TRACE(what);
        stage.pointer().press({50, 300});
        wait(30ms);
        stage.pointer().move(to);
        stage.pointer().release(to);
        EXPECT_EQ(list->y(), 0);
        EXPECT_TRUE(scroller.isMovedV());
        EXPECT_FALSE(scroller.isMoved()) << "the list does not scroll across";
    }
    drag(300, 309);
    EXPECT_FALSE(scroller.isMovedV()) << "a new press starts afresh";
}

TEST_F(ScrollerTest, PastAnEndItFollowsAtHalfSpeedAndSpringsBack) {
    drag(100, 180);
    // The 80 dragged past the start count half.
    EXPECT_EQ(list->y(), 40);
    stage.pointer().release({50, 180});
    wait(100ms);
    EXPECT_GT(list->y(), 0);
    wait(200ms);
    EXPECT_EQ(list->y(), 0);
}

TEST_F(ScrollerTest, InStickModeAThrowStopsExactlyAtTheEnd) {
    scroller.setStickTouch(true);
    scroller.tweenStepped.connect(scope, [&] { EXPECT_GE(list->y(), -600); });
    drag(390, 240);
    stage.pointer().release({50, 240});
    // 150 up in the 30 ms that drag waits is 5 per ms, or 5000 a second.
    EXPECT_DOUBLE_EQ(scroller.yVelocity(), -5000);
    wait(10s);
    EXPECT_EQ(list->y(), -600);
    EXPECT_EQ(scroller.yPerc(), 100);
}

TEST_F(ScrollerTest, APercentageTweensThereUntilAPressStopsIt) {
    scroller.setYPerc(50);
    wait(500ms);
    EXPECT_EQ(list->y(), -300);
    EXPECT_EQ(scroller.exportProp().at("yPerc"), Scroller::Setting(50.0));
    scroller.setHoldArea(10);
    // 10 is also the travel at which a drag begins when nothing is set, and exportProp leaves such
    // a value out.
    EXPECT_FALSE(scroller.exportProp().contains("holdArea"));

    scroller.setYPerc(0);
    wait(50ms);
    stage.pointer().press({50, 100});
    const double caught = list->y();
    wait(1s);
    EXPECT_EQ(list->y(), caught);
    // Still short of the start, so the press did cut the tween off midway.
    EXPECT_LT(caught, 0);
}

TEST_F(ScrollerTest, AFlickIsTimedOverTwentyMillisecondsAtLeast) {
    stage.pointer().press({50, 300});
    wait(5ms);
    stage.pointer().move({50, 250});
    stage.pointer().release({50, 250});
    // 50 in 5 ms would be 10000 a second; counted over 20 ms it is 2500.
    EXPECT_DOUBLE_EQ(scroller.yVelocity(), -2500);
}

TEST_F(ScrollerTest, AListThatFitsItsWindowFollowsAtHalfSpeedAndComesBackToItsStart) {
    // Now 300 tall in a window of 400, the list has nowhere to scroll, so the percentage is
    // remembered while the position stays 0.
    list->setScale(1, 0.3);
    scroller.setYPerc(40);
    wait(1s);
    EXPECT_EQ(list->y(), 0);
    drag(100, 40);
    EXPECT_EQ(list->y(), -30);
    stage.pointer().release({50, 40});
    wait(1s);
    EXPECT_EQ(list->y(), 0);
    EXPECT_EQ(scroller.yPerc(), 40);
}

} // namespace
} // namespace qm
