#pragma once

#include "shell/ShellTimeline.h"

namespace qm {

/// What the notice popup can say, by its frame.
enum class Notice {
    MissionPanel = 1, ///< A mission is done.
    TreasurePanel,    ///< Several boxes wait on the shelf.
    TreaPopup,        ///< The first box was won.
    LevelPopup,       ///< Part two of the map is still closed.
    levelUnlockPop,   ///< This level is locked.
    TimePopUp,        ///< Another box is being unlocked.
};

/// The one popup with an OK button. Every entry to the title makes it afresh, hidden.
class NoticePopup {
public:
    explicit NoticePopup(ShellTimeline& shell);

    /// Slides the notice in, in place of any other. Nothing is shown before the title has been reached.
    void show(Notice notice);

    /// The player has put this notice away.
    Signal<Notice> confirmed;

private:
    void confirm();

    ClipRef MissionGet;
    Scope scope_;
};

} // namespace qm
