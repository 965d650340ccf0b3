/*
 * Builds a small level from a table of rooms, targets and locks, and runs it with ShedGame as its
 * shell. The constructor loads the bundles and connects the level to the shell and the shared
 * CommonCode. Requests from the level end as notes, in the order they came. Leaving the level
 * takes its clips away, and report() is empty from then on.
 */
#include "ShedGame.h"

#include "engine/Level.h"
#include "runtime/Stage.h"
#include "runtime/bundle/BundleLoader.h"
#include "support/TempFolder.h"

namespace qm::test {
namespace {

constexpr int kLevel = 7;

// The ways through the level depend on each other. The lid in iner1 sets i_hit(4), which the safe
// in zoom2 needs; two stones and a tap in zoom1 free the crank; the key opens the door in zoom3
// and ends the game. The tests use these numbers directly, so a change here reaches into their
// expectations.
LevelTable shed() {
    const SkippablePuzzle riddle{
        .number = 2, .solved = puzzlesolved(62), .reward = "zoom3", .walkthroughOpened = puzzlesolved(15)};
    const auto answerButton = [riddle](Play& play) {
        // The puzzle is copied into the handler, which runs long after this function has returned.
        // The 500 ms are the time between the answer and the move to zoom3.
        play["answer"].onClick([riddle, &play] { play.solve(riddle, Millis{500}); });
    };
    return {.number = kLevel,
            .LastFNo = Nothing,
            .stackable = {Stone},
            .inspectable = {{Chest, "iner1"}},
            .keptFlags = {{"skip1"}},
            .setAtEnd = {{"skip1"}},
            .scenes = {
                room("main1", PickupProp{Key}, PickupProp{Stone}, PickupProp{Stone, 3}, PickupProp{Chest},
                     Hint{2, !Flag{"skip1"}}),
                closeUp("zoom1", backTo("main1"),
                        UseTarget{.clip = "scales",
                                  .steps = {{.item = Stone, .sets = i_hit(1), .rest = "a2"},
                                            {.item = Stone, .sets = i_hit(2), .rest = "a3"},
                                            {.tap = "pan", .sets = i_hit(3)}},
                                  .offers = {Crank}}),
                closeUp("zoom2", backTo("main1"),
                        DialLock{.clip = "safe",
                                 .code = {3, 1},
                                 .needs = i_hit(4),
                                 .solved = puzzlesolved(1),
                                 .removes = {Chest},
                                 .hint = 1}),
                closeUp("zoom3", backTo("main1"),
                        UseTarget{.clip = "door", .steps = {{.item = Key, .sets = i_hit(5)}}, .leadsTo = "cong"}),
                closeUp("zoom61", backTo("main1"), riddle, answerButton),
                innerView("iner1", UseTarget{.clip = "lid", .steps = {{.sets = i_hit(4), .motion = Motion::Free}}}),
            }};
}

// The path begins with a slash because it is appended to the build folder. A bundle that does not
// load throws with its path and the loader's reason, so the failing test names the file.
std::shared_ptr<const Bundle> built(const std::string& path) {
    const LoadedBundle loaded = loadBundle(bytesOf(contentOf(QUILLMARK_BUILD_DIR + path)));
    if (!loaded) {
        throw std::runtime_error(path + ": " + loaded.error());
    }
    return *loaded;
}

} // namespace

ShedGame::ShedGame(Stage& stage, Notes& notes)
    : notes_(notes), classes_(stage), root_(stage.root().addChild(stage.makeHolder())) {
    classes_.add(built("/bundles/101_CommonUi.qmb"));
    notes.common.rootAccess = this;
    LevelRoot& level = *makeLevel(shed(), built("/tests/engine/TestShed.qmb"), *root_);
    level.getAccess(*this, notes.common, kLevel);
    level_ = &level.gameMc();
}

void ShedGame::activate() {
    // The app may come back while the settings are open, and the game must then stay paused.
    notes_.common.pausevar = level_->settingsOpen();
    level_->resume();
}

void ShedGame::deactivate() {
    notes_.common.pausevar = true;
    level_->removel();
}

GameReport ShedGame::report() const {
    // level_ belongs to the clips under root_ and must not be touched once they have gone.
    if (!root_) {
        return {};
    }
    LevelStatus status = level_->status();
    return {.level = LevelReport{kLevel, level_->currentLabel(), status.locked, std::move(status.items),
                                 status.selected, level_->record().get()}};
}

void ShedGame::shared_object(int level, int starCount, int timeValue) {
    // One line holds the whole result, such as "finished 7, stars 3, seconds 1".
    note(numberedKey("finished ", level) + numberedKey(", stars ", starCount) + numberedKey(", seconds ", timeValue));
}

void ShedGame::MainMenu(LevelExit exit) {
    note(exit == LevelExit::Home ? "home" : exit == LevelExit::Title ? "title" : "leave");
    // The level has to end its game while its clips still stand, so this comes before root_ is
    // removed.
    level_->removegame();
    root_.remove();
}

} // namespace qm::test
