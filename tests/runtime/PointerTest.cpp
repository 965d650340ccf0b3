/*
 * Runs a stage's pointer over one small panel and checks which clip is hit, what handlers are
 * told, when the hand shows and how typed text lands in a field. The constructor builds the scene,
 * and the tests then press, move or type through stage.pointer(). Handlers append to the fixture's
 * log, which takeLog empties, so a check sees just what ran since the one before.
 */
#include "StageFixture.h"

#include "runtime/TextField.h"

namespace qm {
namespace {

class PointerTest : public StageFixture {
protected:
    PointerTest() {
        const auto text = [](std::string name, Rect box, int inputLength) {
            return Placement{
                .content = TextArt{.box = box, .inputLength = inputLength}, .name = name, .spans = {{1, 1}}};
        };
        // Timeline 0 is the 50 by 50 area that both children reuse, so "ok" covers 100 to 150 each
        // way and the nameless clip starts at x 200. The caption lies exactly over "ok".
        load({.timelines = {
                  {.placements = {area({0, 0, 50, 50})}},
                  {.className = "Panel",
                   .placements = {area({0, 0, 400, 400}), placed(0, "ok", {1, 1}, {100, 100}),
                                  placed(0, "", {1, 1}, {200, 100}), text("caption", {100, 100, 50, 50}, 0),
                                  text("field", {0, 300, 100, 30}, 3)}},
              }});
        panel = &show("Panel");
    }

    std::string targetAt(Point at) { return stage.pointer().targetAt(at).name(); }

    static constexpr Point kOnOk{120, 120};
    static constexpr Point kOnPanel{10, 10};
    Clip* panel;
};

TEST_F(PointerTest, InputSwitchesAndMasksDecideTheTarget) {
    EXPECT_EQ(targetAt(kOnOk), "ok") << "a caption does not steal its button's taps";
    EXPECT_EQ(targetAt({220, 120}), "Panel") << "a clip without a name stands for its parent";

    panel->setOwnInput(false);
    EXPECT_EQ(targetAt(kOnOk), "ok");
    // The nameless clip passes its hit up to a panel that no longer takes any itself.
    EXPECT_EQ(targetAt({220, 120}), "");
    panel->setOwnInput(true);

    panel->setChildrenInput(false);
    EXPECT_EQ(targetAt(kOnOk), "Panel");
    // The mask ends at 110, short of kOnOk at 120 but around kOnPanel at 10, so the check after it
    // depends on setInput alone.
    panel->setMask(Mask{{0, 0, 110, 110}});
    EXPECT_EQ(targetAt(kOnOk), "");
    panel->setInput(false);
    EXPECT_EQ(targetAt(kOnPanel), "");
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnOneClipAndAHandlerIsRegisteredOnce) {
    Clip& ok = (*panel)["ok"];
    ok.onClick(note("ok"));
    ok.onClick(note("ok"));
    ok.on(Input::Out, [this](const InputEvent&) { log.push_back("out"); });
    panel->on(Input::Click, [this](const InputEvent& event) { log.push_back("panel saw " + event.target.name()); });
    tap(kOnOk);
    EXPECT_EQ(takeLog(), (Log{"ok", "panel saw ok"}));

    stage.pointer().press(kOnOk);
    stage.pointer().release(kOnPanel);
    // The panel logs any click on itself or on "ok", so its silence shows that neither got one.
    EXPECT_EQ(takeLog(), Log{"out"});
}

TEST_F(PointerTest, MovesOutsAndLeavingTheWindowReachWhatThePointerIsOverAndTheHandFollowsIt) {
    Clip& ok = (*panel)["ok"];
    ok.setHandCursor(true);
    const auto noting = [this](const char* what) {
        return [this, what](const InputEvent& event) { log.push_back(what + event.target.name()); };
    };
    panel->on(Input::Move, noting("move "));
    panel->on(Input::Out, noting("out "));
    panel->on(Input::StageLeave, noting("leave "));

    stage.pointer().move(kOnOk);
    EXPECT_TRUE(stage.pointer().showsHand());
    stage.pointer().move(kOnPanel);
    EXPECT_FALSE(stage.pointer().showsHand());
    stage.pointer().move(kOnOk);
    stage.pointer().leave();
    EXPECT_FALSE(stage.pointer().showsHand());
    // On leaving, Out comes before StageLeave, and both name the clip that was last under the
    // pointer.
    EXPECT_EQ(takeLog(), (Log{"move ok", "out ok", "move Panel", "out Panel", "move ok", "out ok", "leave ok"}));
}

TEST_F(PointerTest, TheHandFollowsWhatMovesOrStopsTakingInputUnderAPointerAtRest) {
    Clip& ok = (*panel)["ok"];
    ok.setHandCursor(true);
    stage.pointer().move(kOnOk);
    // The steps build on one another, and no pointer call comes between them, so showsHand must
    // answer for the scene as it stands after each change.
    const std::vector<std::pair<Action, bool>> steps{
        {[&] { ok.setPosition({300, 300}); }, false}, {[&] { ok.setPosition({100, 100}); }, true},
        {[&] { ok.setInput(false); }, false},         {[&] { ok.setInput(true); }, true},
        {[&] { ok.setVisible(false); }, false},       {[&] { ok.setVisible(true); }, true},
        {[&] { panel->setVisible(false); }, false},
    };
    for (std::size_t step = 0; step < steps.size(); ++step) {
        steps[step].first();
        EXPECT_EQ(stage.pointer().showsHand(), steps[step].second) << "step " << step;
    }
}

TEST_F(PointerTest, AnEventKeepsItsPathWhenItsTargetIsRemoved) {
    Clip& ok = (*panel)["ok"];
    ok.onPress([&] { ok.remove(); });
    panel->on(Input::Press, [this](const InputEvent& event) { log.push_back(event.target.name()); });
    panel->onClick(note("click"));
    tap(kOnOk);
    // The panel still hears the press with its removed target, but the release finds "ok" gone, so
    // no click follows.
    EXPECT_EQ(takeLog(), Log{"ok"});
}

TEST_F(PointerTest, AFieldTakesWholeCharactersUpToItsLength) {
    Clip& field = (*panel)["field"];
    stage.pointer().typeText("unfocused");
    tap({10, 310});
    stage.pointer().typeText("éж");
    stage.pointer().eraseLast();
    // The erase took the whole two-byte ж and left é, so two more characters fit under the limit
    // of 3.
    stage.pointer().typeText("ω日本");
    EXPECT_EQ(field.text(), "éω日");
    EXPECT_EQ(upperCased(field.text()), "ÉΩ日");
    tap(kOnPanel);
    EXPECT_EQ(stage.pointer().focused(), nullptr);
}

} // namespace
} // namespace qm
