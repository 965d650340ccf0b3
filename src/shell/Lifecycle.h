#pragma once

#include "runtime/Signal.h"

namespace qm {

class CommonCode;
class CurrentLevel;
class MainSave;
class ShellTimeline;
class Sound;

/// Leaving the app and coming back. Nothing here acts before the tap-to-start screen has been reached.
class Lifecycle {
public:
    Lifecycle(ShellTimeline& shell, CurrentLevel& level, CommonCode& common, Sound& sound, MainSave& save);

    /// The app goes away, or an advert opens: silence, the continue popup, a paused and stored level, the main save
    /// written, and no more frames.
    void deActivate();
    /// Frames run again. The level waits for `continueFun`.
    void Activate();
    /// The popup's button, or an advert closing. However often it runs, a level is resumed once for each stop.
    void continueFun();

    /// A level is being paused: take back what it holds copies of, before the main save is written.
    Signal<> pausingLevel;

private:
    void pauseLevel();

    ShellTimeline& shell_;
    CurrentLevel& level_;
    CommonCode& common_;
    Sound& sound_;
    MainSave& save_;
    bool listening_ = false;
    bool levelStopped_ = false;
    Scope scope_;
};

} // namespace qm
