#pragma once

#include "shell/CurrentLevel.h"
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
    NoticePopup(ShellTimeline& shell, const CurrentLevel& level);

    /// Slides the notice in, in place of any other. Nothing is shown before the title has been reached. While the
    /// running level shows what a step has done (an animation that holds its input, a finished puzzle before its
    /// reward) the notice waits for its end, so that it covers none of it.
    void show(Notice notice);

    /// The player has put this notice away.
    Signal<Notice> confirmed;

private:
    bool levelBusy() const;
    void slideIn(Notice notice);
    void confirm();

    const CurrentLevel& level_;
    ClipRef MissionGet;
    Task waiting_; ///< Only the last notice asked for waits.
    Scope scope_;
};

} // namespace qm
