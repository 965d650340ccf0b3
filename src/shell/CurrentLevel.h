#pragma once

#include "contract/RunningLevel.h"
#include "runtime/Signal.h"

namespace qm {

class LevelSaves;

/// The level in the container `MC`, if there is one, for the components that do not host it.
class CurrentLevel {
public:
    explicit CurrentLevel(LevelSaves& saves) : saves_(saves) {}

    /// The host says when a level has been handed over, and when it is gone.
    void begin(int number, RunningLevel& level);
    void end();

    explicit operator bool() const { return level_ != nullptr; }

    // Only while a level is loaded:
    RunningLevel* operator->() const { return level_; }
    int number() const { return number_; }
    /// Writes the level's game, as it stands, to its save file.
    void storeRecord();
    /// Asks the host to leave the level through its `MainMenu`.
    void leave() const { leaveAsked.emit(); }

    Signal<> leaveAsked;
    Signal<> ended;

private:
    LevelSaves& saves_;
    RunningLevel* level_ = nullptr;
    int number_ = 0;
};

} // namespace qm
