/*
 * Steers the way between the map, the loader and a running level. A tap on the map or the end
 * screen's next button leads to GameLoadfun(), which either shows part two's strip or sends the
 * shell to the level frame. Entering that frame triggers load(), and the loader calls back with a
 * bundle for HandOver to start. MainMenu() is the way out, and `ssst` holds the current level's
 * number throughout.
 */
#include "screens/level/LevelHost.h"

#include "screens/level/HandOver.h"
#include "screens/level/LevelLoader.h"
#include "screens/map/LevelMapScreen.h"
#include "shell/Sound.h"
#include "shell/save/LevelSaves.h"

namespace qm {

LevelHost::LevelHost(ShellTimeline& shell, MainSave& save, Progress& progress, LevelSaves& saves, Sound& sound,
                     LevelMapScreen& map, LevelLoader& loader, HandOver& handOver)
    : shell_(shell), save_(save), progress_(progress), saves_(saves), sound_(sound), map_(map), loader_(loader),
      handOver_(handOver), scope_(shell.stage()) {
    shell_.onEnter(ShellFrame::Level, scope_, [this] { load(); });
    map_.levelChosen.connect(scope_, [this] { GameLoadfun(Start::GameEnter); });
    loader_.gaveUp.connect(scope_, [this] { homefun(); });
}

void LevelHost::homefun() {
    sound_.btnSoundFun();
    map_.comeBack();
}

void LevelHost::MainMenu(LevelExit exit) {
    sound_.soundOff();
    handOver_.end();
    progress_.levelComplete1.set(false);

    // While part two is still unseen, an exit to the title ends on the map instead, and an exit
    // home goes straight to the strip.
    if (exit == LevelExit::Title && !progress_.partTwoUnseen()) {
        shell_.goTo(ShellFrame::Title);
        return;
    }
    map_.comeBack();
    if (exit == LevelExit::Home && progress_.partTwoUnseen()) {
        map_.gameneter1();
    }
}

void LevelHost::startNextLevel() {
    if (shell_.on(ShellFrame::Map) && *progress_.ssst < kLevelCount) {
        // Stored with the main save that the start writes, so that a kill after it continues with the new level.
        progress_.ssst.store(*progress_.ssst + 1);
        GameLoadfun(Start::Goto46level);
    }
}

void LevelHost::storeData1(std::shared_ptr<Record> record) {
    if (record) {
        savedGame_ = std::move(record);
        saves_.storeData1(*progress_.ssst, savedGame_);
    }
}

void LevelHost::GameLoadfun(Start start) {
    const int level = *progress_.ssst;
    progress_.levelComplete1.set(false);
    // The first chapter ends with level 5, so 5 is not counted and 6 is.
    if (level > kChapters.front().last) {
        EntryGameNo.store(*EntryGameNo + 1);
    }

    // Next from level 45 arrives here with 46 and shows the strip without loading anything. A tap
    // on 46 comes as GameEnter, passes this branch by and can go on to the level.
    if (start == Start::Goto46level && level == kFirstOfPartTwo) {
        map_.gameneter();
        // That was the strip which part two, if it is open, had still to show: the next tap on it starts a level.
        if (progress_.partTwoUnseen()) {
            progress_.GameCompleted1.store(true);
        }
    } else if (progress_.partTwoUnseen()) {
        map_.gameneter1();
    } else {
        sound_.soundOff();
        shell_.goTo(ShellFrame::Level);
    }
    save_.MainStorage();
}

void LevelHost::load() {
    const int level = *progress_.ssst;
    // Read before the load starts, since the level may ask for its saved game as soon as it is
    // opened.
    savedGame_ = saves_.open(level);
    loader_.load(level, [this, level](const std::shared_ptr<const Bundle>& bundle) {
        if (!LevelLoader::isPackaged(level)) {
            sound_.soundOff();
        }
        // `services_` is dereferenced here, so offer() must have been called before a bundle
        // arrives. The returned status goes back to the loader, which shows a failure with a
        // retry.
        return handOver_.begin(bundle, level, shell_["MC"], *services_);
    });
}

} // namespace qm
