// Level 3, the laboratory under the lighthouse: the airlock, the chemistry bench, the pump room and the archive.

#include "engine/Level.h"
#include "levels/level3/TileRotationPuzzle.h"
#include "levels/level3/TurntableSliderPuzzle.h"
#include "runtime/amf/Record.h"

namespace qm {
namespace {

using Scenes = std::vector<SceneEntry>;
/// Stands open, with its item in it, once its puzzle is solved or skipped.
using PuzzleRewardClip = OpenedStateTwin;

// The slides go by the numbers on their labels.
enum : Item {
    WeldingBit = 1,
    Cables,
    Axe,
    RedValveWheel,
    BlueValveWheel,
    WeldingCable,
    Liquid,
    Hammer,
    Flask,
    Wheel,
    Regulator,
    BunsenBurner,
    Needle,
    FourthSlide,
    CluePaper,
    FirstSlide,
    SecondSlide,
    ThirdSlide,
    Microscope,
    Bag,
    Screwdriver = 24,
    Empty,
};

/// Shows in a room what is picked up in a close-up.
HiddenOnce lying(Item item, std::string closeUp) {
    return {obj_taken(item), {numberedKey("obj", item), std::move(closeUp)}};
}

/// A dial lock as its room shows it: open once it is solved, with its reward in it until that is taken.
Effect seenFromRoom(const DialLock& lock, std::string clip) {
    const Item reward = lock.offers.item;
    return [opened = OpenedStateTwin{clip, lock.solved},
            emptied = HiddenOnce{obj_taken(reward), {numberedKey(clip + ".obj", reward)}}](Play& play) {
        opened(play);
        emptied(play);
    };
}

/// The close-up's twin of a door, which takes the player through: as it opens, and on the first visit after that.
UseTarget leadingTo(std::string room, Flag led, UseTarget door) {
    door.leadsTo = std::move(room);
    door.leadsOnEntryUntil = std::move(led);
    return door;
}

/// Opens at a bare tap.
UseTarget TapReveal(std::string clip, Flag opened, Motion motion, Item inside = kNoItem) {
    return {.clip = std::move(clip), .steps = {{.sets = std::move(opened), .motion = motion}}, .offers = {inside}};
}

/// A room that first takes away any clue whose lock is open, should a saved game still hold it.
template <class... Props>
SceneEntry tidyRoom(std::string label, Props... props) {
    return room(std::move(label), Removes{{CluePaper}, puzzlesolved(2)}, Removes{{Microscope}, puzzlesolved(3)},
                std::move(props)...);
}

/// Two valve wheels, in either order, draw the bolts; then the welding cable cuts the strap.
UseTarget SlotDoor() {
    return {.clip = "door",
            .steps = {{.sockets = {{"a1", RedValveWheel, i_hit(2)}, {"a2", BlueValveWheel, i_hit(3)}},
                       .rest = "a2",
                       .on = Input::Press},
                      {.item = WeldingCable, .sets = i_hit(4)}}};
}

Scenes airlock() {
    const BackTo back = backTo("main1");
    const UseTarget crate{.clip = "crate", .steps = {{.item = Axe, .sets = i_hit(1)}}, .offers = {RedValveWheel}};
    const UseTarget door = SlotDoor();
    return {
        tidyRoom("main1", lying(WeldingBit, "zoom1"), lying(Cables, "zoom2"), lying(Axe, "zoom3"),
                 lying(BlueValveWheel, "zoom5"), crate, HiddenOnce{obj_taken(RedValveWheel), {"crate.zoom4"}}, door),
        closeUp("zoom1", back, PickupProp{WeldingBit}),
        closeUp("zoom2", back, PickupProp{Cables}),
        closeUp("zoom3", back, PickupProp{Axe}),
        closeUp("zoom4", back, Hint{1, !i_hit(1)}, crate),
        closeUp("zoom5", back, PickupProp{BlueValveWheel}),
        closeUp("zoom6", back, Hint{2, !i_hit(4)}, leadingTo("main2", puzzlesolved(25), door)),
    };
}

/// Three parts go in, a lever lights the burner, and each turn of the knob fills one of the four tubes.
UseTarget LabApparatus() {
    return {
        .clip = "apparatus",
        .steps = {
            {.item = BunsenBurner, .sets = i_hit(14), .rest = "a2"},
            {.item = Flask, .sets = i_hit(15), .rest = "a3", .motion = Motion::Jump},
            {.item = Regulator, .sets = i_hit(16), .rest = "a4"},
            {.tap = "hit1", .sets = obj_taken(31), .rest = "a5", .motion = Motion::Jump, .on = Input::Press},
            {.tap = "n1", .sets = puzzlesolved(7), .turns = {"n1", "s1"}, .motion = Motion::Jump, .on = Input::Press}}};
}

Scenes chemistryBench() {
    const BackTo back = backTo("main2");
    const UseTarget cage{
        .clip = "cage",
        .steps = {{.item = Liquid, .sets = i_hit(7), .rest = "a2"}, {.item = Hammer, .sets = i_hit(8)}},
        .offers = {Flask}};
    const UseTarget apparatus = LabApparatus();
    const Flag tubesFilled = apparatus.steps.back().sets;
    const DialLock safe{.clip = "puz1",
                        .code = {2, 3, 4, 5},
                        .needs = tubesFilled,
                        .solved = puzzlesolved(1),
                        .offers = {Wheel},
                        .hint = 4,
                        .tidy = DialLock::Tidy::AtStart};
    return {
        tidyRoom("main2", lying(Liquid, "zoom7"), cage, HiddenOnce{obj_taken(Flask), {"cage.zoom9"}}, apparatus,
                 HiddenOnce{safe.solved, {"apparatus.zoom23"}}, seenFromRoom(safe, "safe"),
                 HiddenOnce{obj_taken(Wheel), {"zoom10"}}),
        closeUp("zoom7", back, PickupProp{Liquid}),
        closeUp("zoom9", back, Hint{3, !i_hit(8)}, cage),
        closeUp("zoom10", back, safe),
        closeUp("zoom23", back, Hint{9, !tubesFilled}, apparatus),
    };
}

Scenes pumpRoom() {
    const BackTo back = backTo("main3");
    const SkippablePuzzle tiles{
        .number = 1, .solved = puzzlesolved(61), .reward = "zoom12", .walkthroughOpened = puzzlesolved(14)};
    const PuzzleRewardClip locker{"locker", tiles.solved, {BunsenBurner}};
    const UseTarget recorder{
        .clip = "recorder", .steps = {{.item = Needle, .sets = i_hit(10)}}, .offers = {FourthSlide}};
    const UseTarget passage{.clip = "passage", .steps = {{.item = Wheel, .sets = i_hit(11)}}};
    return {
        tidyRoom("main3", lying(Hammer, "zoom8"), lying(Regulator, "zoom11"), lying(Needle, "zoom13"),
                 lying(CluePaper, "zoom16"), lying(Screwdriver, "zoom22"), recorder,
                 HiddenOnce{obj_taken(FourthSlide), {"recorder.zoom14"}}, locker,
                 HiddenOnce{obj_taken(BunsenBurner), {"locker.zoom12"}}, passage),
        closeUp("zoom8", back, PickupProp{Hammer}),
        closeUp("zoom11", back, PickupProp{Regulator}),
        closeUp("zoom12", back, locker),
        closeUp("zoom13", back, PickupProp{Needle}),
        closeUp("zoom14", back, Hint{5, !i_hit(10)}, recorder),
        closeUp("zoom15", back, Hint{6, !i_hit(11)}, leadingTo("main4", puzzlesolved(26), passage)),
        closeUp("zoom16", back, PickupProp{CluePaper}),
        closeUp("zoom22", back, PickupProp{Screwdriver}),
        closeUp("zoom61", back, TileRotationPuzzle{tiles, locker}),
    };
}

/// The grille comes off the counterweight's shaft, and the bag lifts the bar from the last door.
UseTarget FinalTarget() {
    return {.clip = "wayOut",
            .steps = {{.item = Screwdriver, .sets = i_hit(26), .rest = "a2"}, {.item = Bag, .sets = i_hit(27)}},
            .leadsTo = "cong"};
}

Scenes archive() {
    const BackTo back = backTo("main4");
    const SkippablePuzzle turntable{
        .number = 2, .solved = puzzlesolved(62), .reward = "zoom20", .walkthroughOpened = puzzlesolved(15)};
    const PuzzleRewardClip microscopeCase{"case", turntable.solved, {Microscope}};
    const UseTarget clam = TapReveal("clam", i_hit(23), Motion::Free, SecondSlide);
    const DialLock cabinet{.clip = "puz2",
                           .code = {6, 3, 5, 3},
                           .needs = i_hit(13),
                           .solved = puzzlesolved(2),
                           .removes = {CluePaper},
                           .offers = {FirstSlide},
                           .hint = 7,
                           .tidy = DialLock::Tidy::AtStart};
    const DialLock strongbox{.clip = "puz3",
                             .code = {4, 3, 5, 2},
                             .needs = puzzlesolved(6),
                             .solved = puzzlesolved(3),
                             .removes = {Microscope},
                             .offers = {Bag},
                             .hint = 8,
                             .tidy = DialLock::Tidy::AtStart};
    return {
        tidyRoom("main4", lying(ThirdSlide, "zoom19"), seenFromRoom(cabinet, "cabinet"),
                 HiddenOnce{obj_taken(FirstSlide), {"zoom17"}}, seenFromRoom(strongbox, "strongbox"),
                 HiddenOnce{obj_taken(Bag), {"zoom21"}}, clam, HiddenOnce{obj_taken(SecondSlide), {"clam.zoom18"}},
                 microscopeCase, HiddenOnce{obj_taken(Microscope), {"case.zoom20"}}, Hint{12, !i_hit(27)},
                 FinalTarget()),
        closeUp("zoom17", back, cabinet),
        closeUp("zoom18", back, clam),
        closeUp("zoom19", back, PickupProp{ThirdSlide}),
        closeUp("zoom20", back, microscopeCase),
        closeUp("zoom21", back, strongbox),
        closeUp("zoom62", back, TurntableSliderPuzzle{turntable, microscopeCase}),
    };
}

/// The cover comes off, the four slides go into the tray, and each is brought into focus in turn.
UseTarget MicroscopeView() {
    const auto press = [](std::string spot, int step, std::string rest) {
        return UseStep{.tap = std::move(spot),
                       .sets = obj_taken(step),
                       .rest = std::move(rest),
                       .motion = Motion::Jump,
                       .on = Input::Press};
    };
    const UseStep fillTray{.sockets = {{"n1", FirstSlide, i_hit(18), "a1"},
                                       {"n1", SecondSlide, i_hit(19), "a2"},
                                       {"n1", ThirdSlide, i_hit(20), "a3"},
                                       {"n1", FourthSlide, i_hit(21), "a4"}},
                           .rest = "s3",
                           .on = Input::Press};
    return {.clip = "MicroscopeView",
            .steps = {press("hit1", 32, "s2"), fillTray, press("hit2", 33, "s4"), press("hit3", 34, "s5"),
                      press("hit4", 35, "s6"), press("hit5", 37, "s7")},
            .atEnd = Sets{puzzlesolved(6)}};
}

Scenes innerViews() {
    return {
        innerView("iner1", Hint{10, !i_hit(12)},
                  // The view may be closed while the bit screws in: the welding cable then waits in it.
                  UseTarget{.clip = "welding",
                            .steps = {{.item = WeldingBit, .sets = i_hit(12), .motion = Motion::Free}},
                            .offers = {WeldingCable}}),
        innerView("iner2", TapReveal("paper", i_hit(13), Motion::Locked)),
        innerView("iner3", Hint{11, !(i_hit(18) && i_hit(19) && i_hit(20) && i_hit(21))}, MicroscopeView()),
    };
}

LevelTable laboratory() {
    const Removes bareCables{{Cables}, obj_taken(WeldingCable)};
    LevelTable table{
        .number = 3,
        .LastFNo = Empty,
        .inspectable = {{Cables, "iner1"}, {CluePaper, "iner2"}, {Microscope, "iner3"}},
        // Once the bit is in, the cables in the slot are the welding cable that their view offers.
        .looks = {{Cables, i_hit(12), WeldingCable}},
        .listsRepeatedHints = true,
        .innerWindowFunc = {bareCables},
        .afterPickUp = {bareCables, GoesTo{"cong", i_hit(27)}},
        .onViewClosed = {bareCables},
    };
    for (const Scenes& part : {airlock(), chemistryBench(), pumpRoom(), archive(), innerViews()}) {
        table.scenes.insert(table.scenes.end(), part.begin(), part.end());
    }
    return table;
}

} // namespace
} // namespace qm

QUILLMARK_LEVEL(qm::laboratory())
