/*
 * Plays packaged levels from scripts and checks that a game survives being left and continued at
 * awkward moments. A script is first rehearsed without interruption, noting the scene, flags and
 * items after each move. The second run leaves the level after each move that set flags, compares
 * the game with those notes, and repeats what was lost. Saves are written only while the app is
 * dead, so each launch reads what the test prepared.
 */
#include "support/LevelTest.h"

#include "drive/Finger.h"

#include "runtime/Stage.h"

namespace qm::test {
namespace {

constexpr int kIntoTheAnimation = 90;
/// Long enough for a scene that leads straight on to have done so.
constexpr int kSceneSettles = 150;

} // namespace

Record gameIn(const char* scene, std::initializer_list<const char*> flags, const std::vector<int>& items) {
    // Items {7, 12} give Gobj10 the value 12, slots {1, 2} and frames {7, 12}; slots and frames
    // must stay equally long and in the same order.
    Record game{{"labelname", scene}, {"Gobj10", static_cast<int>(items.size()) + 10}};
    for (const char* const flag : flags) {
        game.set(flag, true);
    }
    List slots;
    List frames;
    for (const int item : items) {
        slots.emplace_back(static_cast<int>(slots.size()) + 1);
        frames.emplace_back(item);
    }
    game.set("invShownHint", slots);
    game.set("invFrameHint", frames);
    return game;
}

void LevelTest::openLevel(int number) {
    kill();
    if (!exists(storage())) {
        writeSave(seasonedPlayer());
    }
    play(launchInto(number));
}

void LevelTest::continueLevel(int number, Record game) {
    // The app must be down before its files are written. The kill inside openLevel() then finds
    // nothing left to end.
    kill();
    game.set("saved", "saved");
    writeSave({{numberedKey("Game", number), std::move(game)}}, "File1to20.conf");
    openLevel(number);
    tap("btnLoad");
}

void LevelTest::select(int item) {
    const std::vector<int> items = level().items;
    const auto place = std::ranges::find(items, item);
    if (place == items.end()) {
        throw DriveError(numberedKey("the inventory lacks item ", item));
    }
    // Slots are numbered from 1, so the first item held is at mcContainer.i1. Of two equal items
    // the upper one is taken.
    const std::string slot = numberedKey("mcContainer.i", static_cast<int>(place - items.begin()) + 1);
    if (!tappable(slot)) {
        // A slot out of reach in the upper half of the stage needs the up arrow, any other the
        // down arrow. The arrow is held until the slot can be tapped.
        const std::string arrow = clip(slot).stageBounds().y < kStageHeight / 2 ? "mcUpLeft" : "mcDownRight";
        play("press " + arrow + "\nuntil tappable " + slot + "\nrelease " + arrow);
    }
    tap(slot);
}

void LevelTest::leaveAndContinue() {
    // Read now, because level() throws once the level has been left. Odd departures use the exit
    // panel, even ones the kill.
    const int number = level().number;
    if (++departures_ % 2 == 0) {
        driver().away();
        openLevel(number);
    } else {
        play("key back\ntap exit_btn\nwait 600\n" + numberedKey("tap a", number) + "\nuntil level.scene start");
    }
    // A game that has not got anywhere yet is not offered for continuing.
    tap(visible("btnLoad") ? "btnLoad" : "playbtn1");
    // The wait comes first because settle() returns at once if the level is not locked, which may
    // be just before the scene leads on.
    wait(kSceneSettles);
    settle();
}

void LevelTest::finishLeavingAfterEveryStep(int number, const std::filesystem::path& script) {
    openLevel(number);
    const std::vector<Rehearsed> steps = rehearse(movesOf(script));
    ASSERT_EQ(level().scene, "cong");

    kill();
    // The second run must not build on the save that the rehearsal finished with.
    writeSave(seasonedPlayer());
    openLevel(number);
    std::string goneView;
    for (std::size_t index = 0; index < steps.size() && level().scene != "cong"; ++index) {
        const Rehearsed& step = steps[index];
        const Standing before = index == 0 ? Standing{} : steps[index - 1].after;
        SCOPED_TRACE(numberedKey("move ", static_cast<int>(index) + 1) + " in " + before.scene + ": " +
                     step.move.action);
        // The inner view could not be reopened, so the moves made inside it are skipped until one
        // starts from another scene.
        if (!goneView.empty() && before.scene == goneView) {
            continue;
        }
        goneView.clear();

        act(step);
        if (step.after.flags == before.flags) {
            play(step.move.aftermath);
            continue;
        }
        // The aftermath that would lift the finger is not played here, so a held press is released
        // before leaving.
        if (step.move.action.starts_with("press")) {
            driver().release(driver().stage().pointer().position());
        }
        wait(kIntoTheAnimation);
        if (level().scene != "cong") {
            leaveAndContinue();
        }
        // Leaving early may lose the move itself. It is then played again to its end, and after a
        // second departure its flags have to be there.
        if (!reached(step.after)) {
            repeatLost(std::span(steps).first(index + 1));
            leaveAndContinue();
            ASSERT_TRUE(reached(step.after));
        }
        if (level().scene != "cong" && !returnTo(step)) {
            goneView = step.after.scene;
        }
    }
    EXPECT_EQ(level().scene, "cong");
    EXPECT_TRUE(readSave().get("completed").asRecord()->has(numberedKey("Game", number)));
}

void LevelTest::expectEveryTargetFitsAFinger(int number, const std::filesystem::path& script) {
    constexpr int kFingertip = 36;
    openLevel(number);
    for (const Move& move : movesOf(script)) {
        // Takes what follows the first space, so "tap btnLoad" looks for btnLoad. This happens
        // before the move is played, since the move may change the scene. A move that matches no
        // clip passes, and one large enough match will do.
        const std::vector<Clip*> targets = clipsAt(driver().stage(), move.action.substr(move.action.find(' ') + 1));
        Finger finger(driver().stage());
        const auto fits = [&](const Clip* target) { return finger.fitsOn(*target, kFingertip); };
        EXPECT_TRUE(targets.empty() || std::ranges::any_of(targets, fits)) << move.action << " in " << level().scene;
        play(move.action + '\n' + move.aftermath);
    }
    kill();
    writeSave(seasonedPlayer());
}

std::vector<LevelTest::Rehearsed> LevelTest::rehearse(const std::vector<Move>& moves) {
    std::vector<Rehearsed> steps;
    int viewItem = 0;
    for (const Move& move : moves) {
        const std::string sceneBefore = level().scene;
        // Asked before the move is played, because the move may change what the slots hold.
        const int slotItem = itemUnder(driver(), move.action);
        play(move.action + '\n' + move.aftermath);
        const Standing after = Standing::of(driver());
        // Tapping the slot of item 5 into an inner view gives 5, further moves in that view keep
        // 5, and leaving it gives 0.
        viewItem = !after.scene.starts_with("iner") ? 0 : after.scene != sceneBefore ? slotItem : viewItem;
        steps.push_back({move, slotItem, viewItem, after});
    }
    return steps;
}

void LevelTest::act(const Rehearsed& step) {
    // After an interruption the slots may have closed up or scrolled, and a hint is no longer open.
    if (step.slotItem != 0) {
        select(step.slotItem);
    } else if (!step.move.action.ends_with("mcHintContainer") || visible("mcHintContainer")) {
        play(step.move.action);
    }
}

void LevelTest::repeatLost(std::span<const Rehearsed> stepsSoFar) {
    // A puzzle starts afresh on every visit, so go back to the last move that entered the scene or set a flag.
    std::size_t first = stepsSoFar.size() - 1;
    // If move 5 was lost and moves 3 and 4 changed neither scene nor flags, this stops at 3: the
    // game returns to the standing after move 2 and repeats 3, 4 and 5. The bound keeps first - 2
    // within the span.
    while (first > 1 && stepsSoFar[first - 1].after.scene == stepsSoFar[first - 2].after.scene &&
           stepsSoFar[first - 1].after.flags == stepsSoFar[first - 2].after.flags) {
        --first;
    }
    returnTo(stepsSoFar[first - 1]);
    for (const Rehearsed& step : stepsSoFar.subspan(first)) {
        act(step);
        play(step.move.aftermath);
    }
}

bool LevelTest::returnTo(const Rehearsed& step) {
    const std::string& scene = step.after.resumeScene;
    if (level().scene != scene && !tappable(scene)) {
        tap("downbtn");
    }
    if (level().scene != scene) {
        tap(scene);
    }
    // The view is opened first and the item in hand chosen after it. An item no longer held is
    // passed over, which can leave the game outside the view and the result false.
    for (const int item : {step.viewItem, step.after.selected}) {
        if (std::ranges::count(level().items, item) > 0) {
            select(item);
        }
    }
    return level().scene == step.after.scene;
}

bool LevelTest::reached(const Standing& standing) {
    // The end screen counts as reaching any standing, but a standing at the end screen is reached
    // only there, whatever the flags.
    if (level().scene == "cong" || standing.scene == "cong") {
        return level().scene == "cong";
    }
    // Extra flags are allowed, missing ones are not. Both ranges must be sorted for this test.
    return std::ranges::includes(Standing::of(driver()).flags, standing.flags);
}

} // namespace qm::test
