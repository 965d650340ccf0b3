#pragma once

#include "engine/LevelContext.h"
#include "runtime/Signal.h"

namespace qm {

/// The settings panel inside a level, and the pause screen that it leads to. Both hold the clock while they are up.
class LevelSettings {
public:
    explicit LevelSettings(const LevelContext& context);

    /// Opens the panel.
    void settings_fun();
    bool isOpen() const { return mcSettings_.visible(); }
    /// Takes the pause screen away and leaves the clock held.
    void hidePause();
    /// The music was kept off while the panel stood open: it starts again when the panel closes.
    void holdMusic() { musicHeld_ = true; }

    /// The shell's level-skip dialog has closed: with true when the skip was paid for.
    Signal<bool> skipAnswered;

private:
    void close();
    void pauseGame();
    void skiplevelAction();
    /// The switch of the effects, and that of the music.
    void soundActions();
    void BgsoundActions();
    void flip(bool& sound);
    void showSwitches();

    LevelContext context_;
    Clip& mcSettings_;
    Clip& pauseMc_;
    bool musicHeld_ = false;
};

} // namespace qm
