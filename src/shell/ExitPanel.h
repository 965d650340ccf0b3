#pragma once

#include "runtime/Clip.h"
#include "runtime/Signal.h"

namespace qm {

class App;
class CurrentLevel;
class SaveBackup;
class ShellTimeline;
class Sound;

/// The back key, and the panel that asks whether to quit or, in a level, to leave it. It pauses nothing.
class ExitPanel {
public:
    ExitPanel(ShellTimeline& shell, CurrentLevel& level, SaveBackup& backup, Sound& sound, App& app);

    /// The back key: silent during the start-up, the way out of the news, and elsewhere the same as `buttonPressed1`.
    void buttonPressed();
    /// Opens the panel, or closes it when it is open: the title's exit button.
    void buttonPressed1();
    bool isOpen() const { return panel_.visible(); }

    /// The panel is about to open or close; the link-confirm dialog makes way.
    Signal<> toggling;

private:
    void exit_viewfun(); ///< Opens the panel.
    void init_fun();     ///< Closes it.
    void quitFun();
    void Enter_in(); ///< The stay button.
    void DoAutoBackup();
    void showBackupOutcome(bool copied);

    ShellTimeline& shell_;
    CurrentLevel& level_;
    SaveBackup& backup_;
    Sound& sound_;
    App& app_;
    Clip& panel_;
    Scope scope_;
};

} // namespace qm
