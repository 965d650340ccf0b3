#pragma once

#include "shell/ShellTimeline.h"
#include "shell/save/MainSave.h"

namespace qm {

/// Calls `resume` whenever a saved wait has to be taken up: the first time that a run reaches the tap-to-start screen,
/// and when a backup replaces the save after that.
inline void whenTimersStart(ShellTimeline& shell, MainSave& save, Scope& owner, const Action& resume) {
    shell.onEnter(ShellFrame::Preloader, owner, [&save, &owner, resume, TimeStrtd = std::make_shared<bool>()] {
        if (!std::exchange(*TimeStrtd, true)) {
            save.restored.connect(owner, resume);
            resume();
        }
    });
}

} // namespace qm
