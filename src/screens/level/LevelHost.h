#pragma once

#include "contract/LevelShell.h"
#include "shell/ShellTimeline.h"
#include "shell/save/Progress.h"

namespace qm {

class HandOver;
class LevelLoader;
class LevelMapScreen;
class LevelSaves;
class Sound;

/// The road from the map into a level, and from there to the next level, back to the map or to the title.
class LevelHost {
public:
    LevelHost(ShellTimeline& shell, MainSave& save, Progress& progress, LevelSaves& saves, Sound& sound,
              LevelMapScreen& map, LevelLoader& loader, HandOver& handOver);

    /// What every level will be given as its shell.
    void offer(LevelShell& services) { services_ = &services; }

    /// Leaves the running level, whatever state it is in.
    void MainMenu(LevelExit exit);
    /// After `MainMenu`: starts the level after the current one.
    void startNextLevel();

    /// The saved game of the current level, read when its load began.
    std::shared_ptr<Record> savedGame() const { return savedGame_; }
    void storeData1(std::shared_ptr<Record> record);

private:
    enum class Start {
        GameEnter,  ///< By a tap on the map.
        Goto46level ///< By the end screen's next button, which stops short of part two.
    };

    void GameLoadfun(Start start);
    void load();
    void homefun(); ///< Home on the display of a failed load.

    ShellTimeline& shell_;
    MainSave& save_;
    Progress& progress_;
    LevelSaves& saves_;
    Sound& sound_;
    LevelMapScreen& map_;
    LevelLoader& loader_;
    HandOver& handOver_;
    LevelShell* services_ = nullptr;
    std::shared_ptr<Record> savedGame_;
    Saved<int> EntryGameNo{save_, "EntryGameNo", 0}; ///< How often a level beyond the first chapter was started.
    Scope scope_;
};

} // namespace qm
