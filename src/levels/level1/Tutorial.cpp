#include "levels/level1/Tutorial.h"

#include "engine/Level.h"
#include "engine/props/Motion.h"
#include "levels/level1/Items.h"
#include "runtime/amf/Record.h"

namespace qm::house {
namespace {

constexpr Millis kSkipViewTime{500};
/// How long the close-up that frees the door stays in view before the room shows the door swinging open.
constexpr Millis kFreedDoorInView{700};

When teaching() {
    return !skip1();
}

// ---- The room

Flag padlockBroken() {
    return i_hit(2);
}

Flag boltDrawn() {
    return i_hit(3);
}

When doorOpen() {
    return padlockBroken() && boltDrawn();
}

/// The door has just been freed in a close-up: that stays in view a moment, taking no taps, and then the room shows the
/// door swinging open. The closing letter waits until the door stands open, so that nothing covers the swing.
void showDoorSwinging(Play& play) {
    play.enablefalse();
    play.scene().scope().after(kFreedDoorInView, [&play] {
        Play& game = play;
        game.goTo("main1");
        Clip& door = game["wayOn"];
        Clip& letter = game["letp"];
        const bool letterDue = letter.visible();
        letter.hide();
        door.gotoAndStop(1);
        moveProp(game, door, door.totalFrames(), Motion::Locked,
                 [&letter, letterDue] { letter.setVisible(letterDue); });
    });
}

/// The tutorial asked for the first hint, and for the second.
Flag hint_view() {
    return {"hint_view"};
}

Flag hint_view1() {
    return {"hint_view1"};
}

/// Step `number` of the tutorial: its note, and the button of the close-up that it leads to.
struct Lesson {
    int number = 0;
    When due;
    When offeredFreely; ///< The close-up, once the tutorial is over.

    void operator()(Play& play) const {
        ShownIf{teaching() && due, {numberedKey("tut", number)}}(play);
        ShownIf{play.holds(teaching()) ? due : offeredFreely, {numberedKey("zoom", number)}}(play);
    }
};

/// The skip button.
void takeFun21(Play& play) {
    play["skipee"].onClick([&play] { play.goTo("zoom45"); });
}

/// The closing letter. The room keeps its look until it is next entered.
void disp1(Play& play) {
    Clip& letp = play["letp"];
    letp.setVisible(play.holds(teaching() && boltDrawn() && !i_hit(24)));
    letp.onClick([&play, &letp] {
        play.set(i_hit(24));
        play.set(skip1());
        letp.hide();
    });
}

// ---- The close-ups

/// An item to pick up, under pointers that give way to one showing the way back.
struct GuidedPickup {
    Item item = kNoItem;
    std::vector<std::string> before;
    std::string after;
    std::string throughout;

    void operator()(Play& play) const {
        ShownIf{teaching(), {throughout}}(play);
        point(play, play.holds(obj_taken(item)));
        PickupProp{.item = item, .onTap = [*this](Play& tapped) { point(tapped, true); }}(play);
    }

    void point(Play& play, bool taken) const {
        const bool guided = play.holds(teaching());
        for (const std::string& name : before) {
            play[name].setVisible(guided && !taken);
        }
        play[after].setVisible(guided && taken);
    }
};

/// A target that the tutorial holds back twice: until its hint has been asked for, and before each use until the item
/// has been selected. Every wait is a labelled frame with pointers of its own.
struct GuidedTarget {
    struct Use {
        Item item = kNoItem;
        std::string selectAt; ///< The label that asks for the item to be selected.
        Flag selected;
        std::string useAt; ///< The label that asks for the tap.
        std::string tap;
        Flag used;
    };

    std::string clip;
    int hint = 0;
    Flag hintSeen;
    std::vector<Use> uses;

    void operator()(Play& play) const {
        Clip& prop = play[clip];
        play.hintShown.connect(prop.scope(), [seen = hintSeen, hint = hint, &play](int, Clip& pages) {
            pages[numberedKey("ar", hint)].setVisible(play.holds(teaching()));
            Sets{seen, teaching()}(play);
        });
        play.itemSelected.connect(prop.scope(), [uses = uses, &prop, &play](Item item) {
            for (const Use& use : uses) {
                if (item == use.item && prop.currentLabel() == use.selectAt) {
                    play.set(use.selected);
                }
            }
        });
        target(prop, play.holds(doorOpen()))(play);
    }

    /// `doorWasOpen`: at the entry to the close-up.
    UseTarget target(Clip& prop, bool doorWasOpen) const {
        const auto hidePointers = [&prop](Play& play) {
            for (const ClipPtr& child : prop.children()) {
                if (child->className() == "Pointer") {
                    child->setVisible(play.holds(teaching()));
                }
            }
        };
        UseTarget target{.clip = clip, .hint = hint};
        target.steps.push_back({.until = hintSeen || skip1(), .motion = Motion::Jump});
        for (const Use& use : uses) {
            target.steps.back().rest = use.selectAt;
            target.steps.push_back({.until = use.selected || skip1(), .rest = use.useAt, .motion = Motion::Jump});
            target.steps.push_back({.tap = use.tap,
                                    .item = use.item,
                                    .sets = use.used,
                                    .onWait = [hidePointers, selected = use.selected](Play& play) {
                                        hidePointers(play);
                                        play.set(selected);
                                    }});
        }
        target.atEnd = [hidePointers, doorWasOpen](Play& play) {
            hidePointers(play);
            if (!play.holds(doorOpen())) {
                return;
            }
            if (doorWasOpen) {
                play.goTo("main1");
            } else {
                showDoorSwinging(play);
            }
        };
        return target;
    }
};

} // namespace

std::vector<SceneEntry> workshop() {
    const Flag chisel = obj_taken(Chisel);
    const Flag hammer = obj_taken(Hammer);
    const Flag lever = obj_taken(Lever);
    const GuidedTarget TutorialPuzzleA{.clip = "puz3",
                                       .hint = 1,
                                       .hintSeen = hint_view(),
                                       .uses = {{Chisel, "s1", i_hit(31), "s2", "mc", i_hit(1)},
                                                {Hammer, "s3", i_hit(32), "s4", "mc1", padlockBroken()}}};
    const GuidedTarget TutorialPuzzleB{.clip = "puz5",
                                       .hint = 2,
                                       .hintSeen = hint_view1(),
                                       .uses = {{Lever, "k2", i_hit(33), "k3", "mc", boltDrawn()}}};
    return {
        room("main1", //
             Lesson{.number = 1, .due = !chisel, .offeredFreely = !chisel},
             Lesson{.number = 2, .due = chisel && !hammer, .offeredFreely = !hammer},
             Lesson{.number = 3, .due = hammer && !padlockBroken()},
             Lesson{.number = 4, .due = padlockBroken() && !lever, .offeredFreely = !lever},
             Lesson{.number = 5, .due = lever && !boltDrawn(), .offeredFreely = !boltDrawn()},
             ShownIf{teaching() && !chisel, {"wel", "skipee"}}, ShownIf{teaching() && !hint_view1(), {"ht1"}},
             ShownIf{skip1() || hint_view1(), {"zoom27"}}, ShownIf{skip1(), {"zoom6", "zoom7"}}, takeFun21, disp1, //
             HiddenOnce{chisel, {"obj1"}}, HiddenOnce{hammer, {"obj2"}}, HiddenOnce{lever, {"obj3"}},
             StateDisplay{"padlock", {{i_hit(1), "wedged"}, {padlockBroken(), "broken"}}},
             OpenedStateTwin{"bolt", boltDrawn()}, OpenedStateTwin{"wayOn", doorOpen()}),
        closeUp("zoom1", backTo("main1"), GuidedPickup{Chisel, {"arr1", "dw2"}, "arr10", "ht1"}),
        closeUp("zoom2", backTo("main1"), GuidedPickup{Hammer, {"arr2", "dw3"}, "arr11", "ht2"}),
        closeUp("zoom3", backTo("main1"), TutorialPuzzleA),
        closeUp("zoom4", backTo("main1"), GuidedPickup{Lever, {"arr5", "dw5"}, "arr14", "ht1"}),
        closeUp("zoom5", backTo("main1"), TutorialPuzzleB),
        closeUp("zoom6", backTo("main1")),
        closeUp("zoom7", backTo("main1")),
        closeUp("zoom27", backTo("main1")),
        passingView("zoom45", Sets{skip1()}, GoesTo{.label = "main1", .after = kSkipViewTime}),
    };
}

} // namespace qm::house
