// Level 1, the clockmaker's house: the workshop, the cellar store, the study and the carpenter's loft.

#include "engine/Level.h"
#include "levels/level1/Items.h"
#include "levels/level1/TokenSlidePuzzle.h"
#include "levels/level1/Tutorial.h"
#include "levels/level1/WheelSwapPuzzle.h"

namespace qm::house {
namespace {

using Scenes = std::vector<SceneEntry>;

/// The frames of `Item` after the empty one: items as their views leave them.
enum : int { OpenBlueBox = Empty + 1, MeteredBattery, WiredBattery, SheetedBoard, OpenTube, OpenPouch, OpenRedBox };

/// The one item whose flag does not have its own number.
constexpr int kBatteryTaken = 25;

/// The electrometer fitted beside the battery, before the wire swings its needles.
Flag meterFitted() {
    // The wire step of `iner2` comes after this one, so from then on both battery flags hold
    // together, and `looks` has to rank them.
    return i_hit(11);
}

// The clues of the four locks, each seen in the view of an item.
Flag needlesSwung() {
    // Set by using the wire in `iner2`. The saw case in `zoom19` needs it, and that lock also
    // names the battery as the item to give up.
    return i_hit(12);
}

// Set by laying the sheet from the pouch on the board in `iner4`, and needed by the red box's own
// lock in `iner5`: the clue for one inspected item lies in another.
Flag sheetLaid() {
    return i_hit(8);
}

// Asks for no item and no tap: opening the tally's view `iner6` is enough to set it, and the
// cupboard lock in `zoom23` needs it.
Flag notchesSeen() {
    return i_hit(29);
}

// Set by the moon key in the blue box's view `iner7`, so the chest in `zoom25` depends on both the
// cupboard and the wheel puzzle.
Flag moonsSeen() {
    return i_hit(17);
}

// The inspected items that their views open.
Flag tubeOpened() {
    // Flag numbers repeat between families: `puzzlesolved(2)` is the tube, while `i_hit(2)` is the
    // workshop's padlock. A new flag needs a number that is free within its own family.
    return puzzlesolved(2);
}

// Opening the pouch and emptying it are two facts: this flag changes its look, and
// `obj_taken(Sheet)` is the condition for removing it.
Flag pouchOpened() {
    return puzzlesolved(4);
}

// Unlike the tube and the pouch, this box is opened by a dial lock, in `iner5`, and not by a
// single tap.
Flag redBoxOpened() {
    return i_hit(27);
}

/// A part of an inspected item that one tap opens.
UseTarget TapReveal(std::string clip, Flag opened, Item content) {
    // The step names no item, so the tap alone sets `opened`, and `content` is what the opened
    // clip offers: the hook for the tube, the sheet for the pouch.
    return {.clip = std::move(clip),
            .steps = {{.tap = "mc1", .sets = std::move(opened), .motion = Motion::Free}},
            .offers = {content}};
}

// The hook comes from the tube found here. It fishes the iron key out of the drain, the key
// unlocks the locker, and the spanner frees the battery in it. The wire, the pouch and the knife
// are for other views and rooms.
Scenes cellar() {
    // Room and close-ups share these flags: a step in `zoom10` or `zoom11` sets one, and the room
    // reads the same one to show the drain or the locker as it was left.
    const Flag keyFished = i_hit(5);
    const Flag lockerUnlocked = i_hit(6);
    const Flag lockerOpen = puzzlesolved(3);
    const Flag strapUndone = i_hit(7);
    // Where an item lies inside something, its `HiddenOnce` names two clips: the way to the
    // close-up and the picture within the opened clip, such as "zoom10" and "drain.obj6" for the
    // iron key, item 6. The battery is item 8, hence "locker.obj8", although its flag has the
    // number 25.
    return {
        room("main2", //
             HiddenOnce{obj_taken(Spanner), {"zoom8"}}, HiddenOnce{obj_taken(Tube), {"zoom9"}},
             HiddenOnce{obj_taken(Wire), {"zoom12"}}, HiddenOnce{obj_taken(Pouch), {"zoom13"}},
             HiddenOnce{obj_taken(Knife), {"zoom14"}}, //
             OpenedStateTwin{"drain", keyFished}, HiddenOnce{obj_taken(IronKey), {"zoom10", "drain.obj6"}},
             StateDisplay{"locker", {{lockerUnlocked, "ajar"}, {lockerOpen, "open"}, {strapUndone, "freed"}}},
             HiddenOnce{obj_taken(kBatteryTaken), {"zoom11", "locker.obj8"}}),
        closeUp("zoom8", backTo("main2"), PickupProp{Spanner}),
        closeUp("zoom9", backTo("main2"), PickupProp{Tube}),
        closeUp(
            "zoom10", backTo("main2"),
            UseTarget{.clip = "drain", .steps = {{.item = Hook, .sets = keyFished}}, .hint = 3, .offers = {IronKey}}),
        closeUp("zoom11", backTo("main2"),
                UseTarget{.clip = "locker",
                          .steps = {{.tap = "hit1", .item = IronKey, .sets = lockerUnlocked, .rest = "s2"},
                                    {.tap = "hit2", .sets = lockerOpen, .rest = "s3", .motion = Motion::Jump},
                                    {.tap = "hit3", .item = Spanner, .sets = strapUndone}},
                          .hint = 4,
                          .offers = {.item = Battery, .taken = kBatteryTaken}}),
        closeUp("zoom12", backTo("main2"), PickupProp{Wire}),
        closeUp("zoom13", backTo("main2"), PickupProp{Pouch}),
        closeUp("zoom14", backTo("main2"), PickupProp{Knife}),
    };
}

// The cellar's knife cuts the parcel open for the cloth, and the cloth wipes the board. The token
// puzzle gives the red box, whose lock needs the sheet laid on that board; the electrometer inside
// it leads, by way of the battery, to the saw.
Scenes study() {
    /// A look at the cat by the fire wakes it, for good.
    const Flag catWoken = puzzlesolved(9);
    const Flag ropeCut = i_hit(26);
    // The battery's flag has the number 25 too, but as `obj_taken(25)`, so the two do not meet.
    const Flag boardWiped = i_hit(25);
    const Flag sawCaseOpen = i_hit(23);
    // The puzzle is worked in `zoom61` and its reward is seen in `zoom18`; `puzzlesolved(61)`
    // follows the number of the first.
    const SkippablePuzzle tokens{
        .number = 1, .solved = puzzlesolved(61), .reward = "zoom18", .walkthroughOpened = puzzlesolved(15)};
    // One value serves the room, the reward close-up and the puzzle, so that all three show the
    // box by the same flag.
    const OpenedStateTwin tokenBox{"box", tokens.solved, {RedBox}};
    return {
        room("main3", OpenedStateTwin{"cat", catWoken}, //
             OpenedStateTwin{"parcel", ropeCut}, HiddenOnce{obj_taken(Cloth), {"zoom16", "parcel.obj12"}},
             OpenedStateTwin{"board", boardWiped, {Board}}, HiddenOnce{obj_taken(Board), {"zoom17"}},
             OpenedStateTwin{"sawCase", sawCaseOpen, {Saw}}, HiddenOnce{obj_taken(Saw), {"zoom19"}}, //
             tokenBox, HiddenOnce{obj_taken(RedBox), {"box.zoom18"}}),
        closeUp("zoom15", backTo("main3"), Sets{catWoken}),
        closeUp("zoom16", backTo("main3"),
                UseTarget{.clip = "parcel", .steps = {{.item = Knife, .sets = ropeCut}}, .hint = 5, .offers = {Cloth}}),
        closeUp(
            "zoom17", backTo("main3"),
            UseTarget{.clip = "board", .steps = {{.item = Cloth, .sets = boardWiped}}, .hint = 6, .offers = {Board}}),
        closeUp("zoom18", backTo("main3"), tokenBox),
        closeUp("zoom19", backTo("main3"),
                DialLock{.clip = "mc6",
                         .button = "lock1",
                         .code = {2, 1, 2, 1},
                         .needs = needlesSwung(),
                         .solved = sawCaseOpen,
                         .removes = {Battery},
                         .offers = {Saw},
                         .hint = 7}),
        closeUp("zoom61", backTo("main3"), TokenSlidePuzzle{tokens, tokenBox}),
    };
}

// The vice takes the screw, the timber, a tap and the study's saw, in that order, and gives the
// tally. Its notches are the clue to the cupboard with the moon key, which opens the blue box from
// the wheel puzzle. The moons there are the clue to the chest, whose wheel raises the grille over
// the great spanner.
Scenes loft() {
    // These four follow the steps of `zoom22`, and the room's `StateDisplay` lists them in the
    // same order, from "s2" for the screw to "s5" for the sawn timber.
    const Flag screwFitted = i_hit(13);
    const Flag timberSet = i_hit(14);
    const Flag viceTight = i_hit(15);
    const Flag timberSawn = i_hit(16);
    // Not to be confused with `i_hit(16)` above, the sawn timber.
    const Flag cupboardOpen = puzzlesolved(16);
    const Flag chestOpen = puzzlesolved(6);
    const Flag grilleRaised = i_hit(18);
    // Built like the study's tokens: worked in `zoom62`, rewarded in `zoom24`.
    const SkippablePuzzle wheels{
        .number = 2, .solved = puzzlesolved(62), .reward = "zoom24", .walkthroughOpened = puzzlesolved(14)};
    const OpenedStateTwin wheelBox{"box", wheels.solved, {BlueBox}};
    // This target stands in the room itself, not in a close-up. Using the great spanner on it
    // leads to "cong", out of the level's rooms.
    const UseTarget FinalTarget{
        .clip = "wayOut", .steps = {{.item = GreatSpanner, .sets = i_hit(20)}}, .leadsTo = "cong"};
    return {
        room("main4", HiddenOnce{obj_taken(Timber), {"zoom20"}}, HiddenOnce{obj_taken(Screw), {"zoom21"}},
             StateDisplay{"vice", {{screwFitted, "s2"}, {timberSet, "s3"}, {viceTight, "s4"}, {timberSawn, "s5"}}},
             HiddenOnce{obj_taken(Tally), {"zoom22", "vice.obj19"}}, //
             OpenedStateTwin{"cupboard", cupboardOpen, {MoonKey}}, HiddenOnce{obj_taken(MoonKey), {"zoom23"}},
             OpenedStateTwin{"chest", chestOpen}, HiddenOnce{obj_taken(Wheel), {"zoom25", "chest.obj23"}},
             OpenedStateTwin{"hoist", grilleRaised}, HiddenOnce{obj_taken(GreatSpanner), {"zoom26", "hoist.obj24"}}, //
             wheelBox, HiddenOnce{obj_taken(BlueBox), {"box.zoom24"}}, FinalTarget),
        closeUp("zoom20", backTo("main4"), PickupProp{Timber}),
        closeUp("zoom21", backTo("main4"), PickupProp{Screw}),
        closeUp("zoom22", backTo("main4"),
                UseTarget{.clip = "vice",
                          .steps = {{.tap = "rt1", .item = Screw, .sets = screwFitted, .rest = "s2"},
                                    {.tap = "hit1", .item = Timber, .sets = timberSet, .rest = "s3"},
                                    {.tap = "hit2", .sets = viceTight, .rest = "s4"},
                                    {.tap = "hit3", .item = Saw, .sets = timberSawn}},
                          .hint = 8,
                          .offers = {Tally}}),
        closeUp("zoom23", backTo("main4"),
                DialLock{.clip = "mc3",
                         .button = "lock3",
                         .code = {2, 5, 3, 4},
                         .needs = notchesSeen(),
                         .solved = cupboardOpen,
                         .removes = {Tally},
                         .offers = {MoonKey},
                         .hint = 9}),
        closeUp("zoom24", backTo("main4"), wheelBox),
        closeUp("zoom25", backTo("main4"),
                DialLock{.clip = "mc4",
                         .button = "lock4",
                         .code = {2, 4, 3},
                         .needs = moonsSeen(),
                         .solved = chestOpen,
                         .removes = {BlueBox},
                         .offers = {Wheel},
                         .hint = 10}),
        closeUp("zoom26", backTo("main4"),
                UseTarget{.clip = "hoist",
                          .steps = {{.item = Wheel, .sets = grilleRaised}},
                          .hint = 11,
                          .offers = {GreatSpanner}}),
        closeUp("zoom62", backTo("main4"), WheelSwapPuzzle{wheels, wheelBox}),
    };
}

// Views of carried items, reached through `inspectable` in the table. They take the same props as
// close-ups but no `backTo`, and the flags that they set are what the locks in the rooms need.
Scenes innerViews() {
    return {
        innerView("iner1", TapReveal("tube", tubeOpened(), Hook)),
        innerView(
            "iner2",
            UseTarget{.clip = "meter",
                      .steps = {{.item = Electrometer, .sets = meterFitted(), .rest = "s2", .motion = Motion::Free},
                                {.item = Wire, .sets = needlesSwung(), .motion = Motion::Free}},
                      .hint = 13}),
        innerView("iner3", TapReveal("pouch", pouchOpened(), Sheet)),
        innerView("iner4", UseTarget{.clip = "board",
                                     .steps = {{.item = Sheet, .sets = sheetLaid(), .motion = Motion::Free}},
                                     .hint = 14}),
        innerView("iner5", DialLock{.clip = "mc7",
                                    .button = "lock2",
                                    .code = {7, 4, 6, 3},
                                    .needs = sheetLaid(),
                                    .solved = redBoxOpened(),
                                    .removes = {Board},
                                    .offers = {Electrometer},
                                    .hint = 15,
                                    .locksAt = 3}),
        innerView("iner6", Sets{notchesSeen()}),
        innerView("iner7", UseTarget{.clip = "moonBox", .steps = {{.item = MoonKey, .sets = moonsSeen()}}, .hint = 16}),
    };
}

LevelTable clockmakersHouse() {
    // Used twice below, in `innerWindowFunc` and in `onViewClosed`. The condition keeps an opened
    // pouch in the player's hands until the sheet is out of it.
    const Removes emptyPouch{{Pouch}, obj_taken(Sheet)};
    // In `looks`, the wired battery stands before the metered one because `meterFitted` still
    // holds once the wire is on, so the further state has to be met first. The tube, the pouch and
    // the red box go when their content has been taken; the battery, the board, the tally and the
    // blue box are given up to the locks that they help to open.
    LevelTable table{
        .number = 1,
        .LastFNo = Empty,
        .inspectable = {{Tube, "iner1"},
                        {Battery, "iner2"},
                        {Pouch, "iner3"},
                        {Board, "iner4"},
                        {RedBox, "iner5"},
                        {Tally, "iner6"},
                        {BlueBox, "iner7"}},
        .looks = {{BlueBox, moonsSeen(), OpenBlueBox},
                  {Battery, needlesSwung(), WiredBattery},
                  {Battery, meterFitted(), MeteredBattery},
                  {Board, sheetLaid(), SheetedBoard},
                  {Tube, tubeOpened(), OpenTube},
                  {Pouch, pouchOpened(), OpenPouch},
                  {RedBox, redBoxOpened(), OpenRedBox}},
        .keptFlags = {skip1()},
        .playButtonsClick = true,
        .listsRepeatedHints = true,
        .innerWindowFunc = {emptyPouch},
        .onViewClosed = {Removes{{Tube}, obj_taken(Hook)}, emptyPouch, Removes{{RedBox}, obj_taken(Electrometer)}},
        .setAtEnd = {skip1()},
    };
    // The workshop goes in first, so its entries head the table. The elements of a braced list are
    // constant, so the entries are copied out of each part, not moved.
    for (const Scenes& part : {workshop(), cellar(), study(), loft(), innerViews()}) {
        table.scenes.insert(table.scenes.end(), part.begin(), part.end());
    }
    return table;
}

} // namespace
} // namespace qm::house

// Outside the namespaces the function needs its qualified name; the unnamed namespace does not
// hide it within the same source file.
QUILLMARK_LEVEL(qm::house::clockmakersHouse())
