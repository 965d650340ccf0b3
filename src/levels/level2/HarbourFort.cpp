// Level 2, the harbour fort: the quay, the guardroom, the forge and the sea gate.

#include "engine/Level.h"
#include "levels/level2/SlideTilePuzzle.h"
#include "levels/level2/WheelPairPuzzle.h"
#include "runtime/amf/Record.h"

namespace qm {
namespace {

using Scenes = std::vector<SceneEntry>;

// An item's number is also its object number up to `Bishop`, except that object 3 is a second
// mooring stone. From `CluePaper` on they part, and the object has to be given: the clue paper is
// item 17 but object 23, while 23 as an item is the rook.
enum : Item {
    Flint = 1,
    MooringStone,
    Pawn, // Lies nowhere.
    Queen,
    HandBag,
    Hammer,
    GasPipe,
    Knife,
    Gas,
    Valve,
    Axe,
    Tape,
    QuillKey,
    Cutter,
    Box,
    Bishop,
    CluePaper,
    RustyKey,
    SteelKey,
    Anchor,
    Lever,
    Knight,
    Rook,
    Empty,
};

/// The frames of `Item` after the empty one: the bag, the box and the gas bottle as their views leave them.
enum : int { CutBag = Empty + 1, OpenBox, ValvedGas, MeltedGas, BurntOutGas };

/// Shows in a room what is picked up in the close-up of the same number.
HiddenOnce lying(int object) {
    // Object 1 gives "obj1" and "zoom1", so this suits only objects whose picture and close-up
    // share their number. The two keys at the sea gate lie in one close-up, "zoom13", and are
    // therefore written out there.
    return {obj_taken(object), {numberedKey("obj", object), numberedKey("zoom", object)}};
}

/// Something in a room that opens on an object. Once that is taken, the way to its close-up goes too.
struct Cache {
    std::string clip;
    Flag opened;
    int object = 0;
    std::string button;

    // For `{"puz1", i_hit(1), 14, "zoom14"}` the clips to hide are "puz1.obj14" and "zoom14".
    // Until object 14 is taken, the close-up stays within reach even when the cache is already
    // open.
    void operator()(Play& play) const {
        OpenedStateTwin{clip, opened}(play);
        HiddenOnce{opened && obj_taken(object), {numberedKey(clip + ".obj", object), button}}(play);
    }
};

/// The rusty key fits no lock. A gull comes for it whenever the player brings it into the open at the sea gate.
/// The level waits for the snatch: a player who went on before it would leave with the key and meet the gull again.
void sendGull(Play& play) {
    constexpr int snatchFrame = 65;
    // Once the key has been removed this test ends the call, so the gull does not come again on
    // later visits.
    if (!play.carries(RustyKey)) {
        return;
    }
    Clip& gull = play["keyDrop"];
    gull.show();
    // The flight has two parts. The key is removed in the callback of the first, at the snatch
    // frame, so that it does not vanish before the gull has it; the second carries the gull on to
    // its last frame and then hides it.
    moveProp(play, gull, snatchFrame, Motion::Locked, [&play, &gull] {
        Removes{{RustyKey}}(play);
        moveProp(play, gull, gull.totalFrames(), Motion::Free, [&gull] { gull.hide(); });
    });
}

/// A queen left on the board counts as found. She stands in her place on the cabinet, so that she does not seem lost.
void showLeftQueen(Play& play) {
    // This happens when the player looks at her in `zoom4` and goes back without picking her up:
    // `OnBack` sets `obj_taken(4)`, yet she is not carried. After `puzzlesolved(1)` she is not
    // shown here any more.
    if (!play.carries(Queen)) {
        ShownIf{obj_taken(4) && !puzzlesolved(1), {"leftQueen"}}(play);
    }
}

/// The queen's shadow on the open cabinet: once she stands there, she can only have been taken.
void markPiece(Play& play) {
    // `zoom23` lists this before `showLeftQueen`, which reads the flag that is set here.
    if (play["opuz1"].find("pieceMark")) {
        play.set(obj_taken(4));
    }
}

// The flint opens the way to the cutter, and the cutter to the box. The anchor from the box's view
// `iner4` and then two mooring stones complete "lpuz1", which leads to the guardroom.
Scenes quay() {
    const BackTo back = backTo("main1");
    // `zoom2` and `zoom3` give the same item under objects 2 and 3, so that each stone disappears
    // from the quay by itself. The last two steps of `zoom20` use one stone each, which is why the
    // item is `stackable` in the table.
    return {
        room("main1", lying(1), lying(2), lying(3), Cache{"puz1", i_hit(1), 14, "zoom14"},
             Cache{"puz2", i_hit(2), 15, "zoom15"},
             StateDisplay{"lpuz1", {{i_hit(4), "a2"}, {i_hit(5), "a3"}, {i_hit(6), "a4"}}},
             ShownIf{i_hit(6), {"main2"}}, HiddenOnce{i_hit(6), {"zoom20.glint"}}),
        closeUp("zoom1", back, PickupProp{Flint}),
        closeUp("zoom2", back, PickupProp{MooringStone}),
        closeUp("zoom3", back, PickupProp{.item = MooringStone, .object = 3}),
        closeUp("zoom14", back, Hint{1, !i_hit(1)},
                UseTarget{.clip = "puz1", .steps = {{.item = Flint, .sets = i_hit(1)}}, .offers = {Cutter}}),
        closeUp("zoom15", back, Hint{2, !i_hit(2)},
                UseTarget{.clip = "puz2", .steps = {{.item = Cutter, .sets = i_hit(2)}}, .offers = {Box}}),
        closeUp("zoom20", back, Hint{5, !i_hit(6)},
                UseTarget{.clip = "lpuz1",
                          .steps = {{.item = Anchor, .sets = i_hit(4), .rest = "a2"},
                                    {.item = MooringStone, .sets = i_hit(5), .rest = "a3"},
                                    {.item = MooringStone, .sets = i_hit(6), .rest = "a4"}},
                          .leadsTo = "main2"}),
        // Only there to be looked at: the lighthouse, the ship, the bell, the quill and the gull.
        closeUp("zoom18", back),
        closeUp("zoom19", back),
        closeUp("zoom24", back),
        closeUp("zoom25", back),
        closeUp("zoom26", back),
    };
}

// The cabinet in `zoom23` cannot be finished on a first visit: the bishop, the knife for the hand
// bag and the gas and valve for the rook all come from the forge. Its lock also needs `i_hit(15)`,
// set in `iner3` once the four pieces have been found, and it gives the clue paper.
Scenes guardroom() {
    const BackTo back = backTo("main2");
    return {
        room("main2", lying(4), lying(5), lying(6), lying(7), HiddenOnce{puzzlesolved(1), {"zoom4"}},
             Cache{"opuzle1", puzzlesolved(1), 23, "zoom23"}, showLeftQueen),
        closeUp("zoom4", back, PickupProp{Queen}, OnBack{Sets{obj_taken(4)}}),
        closeUp("zoom5", back, PickupProp{HandBag}),
        closeUp("zoom6", back, PickupProp{Hammer}),
        closeUp("zoom7", back, PickupProp{GasPipe}),
        closeUp("zoom23", back, ShownIf{!i_hit(15) && !puzzlesolved(1), {"stuckNote"}},
                ShownIf{obj_taken(4) && i_hit(12) && i_hit(14), {"mcHint_08"}},
                Cue{"opuz1", 6, Removes{{HandBag, Gas}}},
                DialLock{.clip = "opuz1",
                         .code = {5, 2, 4, 3},
                         .needs = i_hit(15),
                         .solved = puzzlesolved(1),
                         .removes = {Queen, Bishop, Knight, Rook},
                         .offers = {.item = CluePaper, .object = 23},
                         .hint = 8,
                         .tidy = DialLock::Tidy::AtStart,
                         .motion = Motion::Free,
                         .stuckWithoutClue = true},
                markPiece, showLeftQueen),
    };
}

// The hammer from the guardroom opens "puz3" for the bishop. The wheel puzzle depends on the clue
// paper from the cabinet, and its safe holds the steel key, which opens the way to the sea gate.
Scenes forge() {
    const BackTo back = backTo("main3");
    // Set in the clue paper's view `iner5`. In `zoom61` it decides between the hint with "a1" and
    // the "stuckNote", so exactly one of these two clips is shown.
    const Flag clueRead = i_hit(19);
    // Worked in `zoom61`, rewarded in `zoom28`. `helpOnce` ties the puzzle's help to the clue that
    // has been read.
    const SkippablePuzzle wheels{.number = 1,
                                 .solved = puzzlesolved(61),
                                 .reward = "zoom28",
                                 .walkthroughOpened = puzzlesolved(14),
                                 .helpOnce = clueRead};
    // The way to the sea gate has two clips, "dpuz2a" in the room and "dpuz2" in `zoom22`. Both
    // follow `i_hit(7)`, and so does the button "main4".
    return {
        room("main3", lying(8), lying(9), lying(10), lying(11), Cache{"puz3", i_hit(3), 16, "zoom16"},
             Cache{"puzzle1", wheels.solved, 28, "puzzle1.zoom28"}, OpenedStateTwin{"dpuz2a", i_hit(7)},
             ShownIf{i_hit(7), {"main4"}}),
        closeUp("zoom8", back, PickupProp{Knife}),
        closeUp("zoom9", back, PickupProp{Gas}),
        closeUp("zoom10", back, PickupProp{Valve}),
        closeUp("zoom11", back, PickupProp{Axe}),
        closeUp("zoom16", back, Hint{3, !i_hit(3)},
                UseTarget{.clip = "puz3", .steps = {{.item = Hammer, .sets = i_hit(3)}}, .offers = {Bishop}}),
        closeUp("zoom61", back, Hint{9, clueRead}, ShownIf{clueRead, {"a1"}}, ShownIf{!clueRead, {"stuckNote"}},
                WheelPairPuzzle{wheels, "safeDoor"}),
        closeUp("zoom28", back, Removes{{CluePaper}}, OpenedStateTwin{"safeDoor", wheels.solved},
                PickupProp{.item = SteelKey, .object = 28}),
        closeUp("zoom22", back, Hint{7, !i_hit(7)},
                UseTarget{.clip = "dpuz2", .steps = {{.item = SteelKey, .sets = i_hit(7)}}, .leadsTo = "main4"}),
    };
}

// The tile puzzle gives the lever, which opens the box in `zoom17`; the tape then brings the
// bridge down in `zoom30`. Only after that can the axe and the quill key be used on the door in
// `zoom21`, which leads to "cong".
Scenes seaGate() {
    const BackTo back = backTo("main4");
    // Together with `bridgeDown` this picks one of three close-ups: `zoom17` while the box is
    // shut, `zoom30` once it is open, `zoom21` once the bridge is down. They do not overlap,
    // because the bridge is lowered in `zoom30`, which comes after the box.
    const Flag boxOpen = i_hit(8);
    const Flag bridgeDown = i_hit(9);
    const SkippablePuzzle tiles{
        .number = 2, .solved = puzzlesolved(62), .reward = "zoom29", .walkthroughOpened = puzzlesolved(15)};
    // Objects 13 and 35 lie in the same close-up: each picture goes with its own key, but "zoom13"
    // stays until both are taken. The rusty key is picked up there, so the way back to this room
    // is what brings `sendGull` into play.
    return {
        room("main4", Hint{13, !bridgeDown}, lying(12), HiddenOnce{obj_taken(13), {"obj13"}},
             HiddenOnce{obj_taken(35), {"obj35"}}, HiddenOnce{obj_taken(13) && obj_taken(35), {"zoom13"}},
             Cache{"puzzle2", tiles.solved, 29, "puzzle2.zoom29"}, OpenedStateTwin{"puz4a", boxOpen},
             StateDisplay{"box", {{boxOpen, "s1"}, {bridgeDown, "s2"}}},
             StateDisplay{"door", {{i_hit(10), "a2"}, {i_hit(11), "a3"}}}, ShownIf{!boxOpen, {"zoom17"}},
             ShownIf{boxOpen && !bridgeDown, {"zoom30"}}, ShownIf{bridgeDown, {"zoom21"}}, sendGull),
        closeUp("zoom12", back, PickupProp{Tape}),
        closeUp("zoom13", back, PickupProp{QuillKey}, PickupProp{.item = RustyKey, .object = 35}),
        closeUp("zoom62", back, SlideTilePuzzle{tiles, "compartment"}),
        closeUp("zoom29", back, OpenedStateTwin{"compartment", tiles.solved}, PickupProp{.item = Lever, .object = 29}),
        closeUp("zoom17", back, Hint{4, !boxOpen},
                UseTarget{.clip = "puz4", .steps = {{.item = Lever, .sets = boxOpen}}, .leadsTo = "zoom30"}),
        closeUp(
            "zoom30", back, Hint{10, !bridgeDown},
            UseTarget{.clip = "box", .start = "s1", .steps = {{.item = Tape, .sets = bridgeDown}}, .leadsTo = "main4"}),
        closeUp("zoom21", back, Hint{6, !i_hit(11)},
                UseTarget{.clip = "dpuz1",
                          .steps = {{.item = Axe, .sets = i_hit(10), .rest = "a2"},
                                    {.item = QuillKey, .sets = i_hit(11), .rest = "a3"}},
                          .leadsTo = "cong"}),
    };
}

// The hand bag, cut with the knife, gives the knight. The gas bottle takes the valve before the
// pipe and then gives the rook. The box gives the anchor that the quay needs.
Scenes innerViews() {
    // Four pieces share `iner3`, which sets `i_hit(15)` only if objects 4, 16, 31 and 32 have all
    // been taken. A player who opened it with three of them has to look again after finding the
    // fourth.
    return {
        innerView("iner1", Hint{11, !i_hit(12)},
                  UseTarget{.clip = "in1_mc",
                            .steps = {{.item = Knife, .sets = i_hit(12)}},
                            .offers = {.item = Knight, .object = 31}}),
        innerView("iner2", Hint{12, !i_hit(14)},
                  UseTarget{.clip = "in2_mc",
                            .steps = {{.item = Valve, .sets = i_hit(13), .rest = "a2"},
                                      {.item = GasPipe, .sets = i_hit(14), .rest = "a3"}},
                            .offers = {.item = Rook, .object = 32}}),
        innerView("iner3", ShownIf{obj_taken(4), {"a1"}}, ShownIf{obj_taken(31), {"a2"}},
                  ShownIf{obj_taken(32), {"a3"}}, ShownIf{obj_taken(16), {"a4"}},
                  Sets{i_hit(15), obj_taken(4) && obj_taken(31) && obj_taken(32) && obj_taken(16)}),
        innerView("iner4", UseTarget{.clip = "BoxContentView",
                                     .steps = {{.sets = i_hit(20), .motion = Motion::Jump}},
                                     .offers = {.item = Anchor, .object = 30}}),
        innerView("iner5", UseTarget{.clip = "CluePaperView", .steps = {{.sets = i_hit(19), .motion = Motion::Jump}}}),
    };
}

LevelTable harbourFort() {
    // The box is given up when object 30, the anchor, has been taken, not when it is opened.
    const Removes emptyBox{{Box}, obj_taken(30)};
    // The gas bottle's looks run from the last state back to the first: with the pipe used,
    // `i_hit(13)` and `i_hit(14)` both hold, and the melted look has to be met before the valved
    // one.
    LevelTable table{
        .number = 2,
        .LastFNo = Empty,
        .stackable = {MooringStone},
        .inspectable = {{HandBag, "iner1"},
                        {Gas, "iner2"},
                        {.item = Queen, .view = "iner3", .selectable = true},
                        {.item = Knight, .view = "iner3", .selectable = true},
                        {.item = Rook, .view = "iner3", .selectable = true},
                        {Bishop, "iner3"},
                        {Box, "iner4"},
                        {CluePaper, "iner5"}},
        .looks = {{HandBag, i_hit(12), CutBag},
                  {Box, i_hit(20), OpenBox},
                  {Gas, obj_taken(32), BurntOutGas},
                  {Gas, i_hit(14), MeltedGas},
                  {Gas, i_hit(13), ValvedGas}},
        .innerWindowFunc = {emptyBox},
        .onViewClosed = {emptyBox, Removes{{HandBag}, obj_taken(31)}, Removes{{Gas}, obj_taken(32)}},
    };
    // The parts are joined in the order of play, the quay first. `table` gets copies, since a
    // braced list gives only constant elements.
    for (const Scenes& part : {quay(), guardroom(), forge(), seaGate(), innerViews()}) {
        table.scenes.insert(table.scenes.end(), part.begin(), part.end());
    }
    return table;
}

} // namespace
} // namespace qm

// The name is qualified by `qm` alone: the members of an unnamed namespace are found through the
// namespace around it.
QUILLMARK_LEVEL(qm::harbourFort())
