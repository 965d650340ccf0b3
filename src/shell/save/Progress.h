#pragma once

#include "shell/LevelNumbers.h"
#include "shell/save/Saved.h"

namespace qm {

/// How far the player has come, beside the `CompletionSet`.
struct Progress {
    explicit Progress(MainSave& save);

    Saved<int> ssst;              ///< The current level; 0 before the first is chosen.
    Saved<List> arrWaitingRemove; ///< The levels that have been opened. It may hold numbers that are no level.
    Saved<List> StarArray;        ///< Stars by level.
    Saved<int> StarForAchieve;    ///< Their sum.
    Saved<int> G_count;           ///< How many levels are finished.

    Saved<bool> levelComplete;  ///< The running level was skipped with coins; its completion clears this.
    Saved<bool> levelComplete1; ///< The same, until that level is left.

    Saved<bool> GameCompleted2; ///< Part two has opened.
    Saved<bool> GameCompleted1; ///< Its strip has been shown since.
    Saved<bool> PromoStart;     ///< Set with `GameCompleted2`, for the rating prompt.

    /// Part two has opened, and the player is still to be taken there.
    bool partTwoUnseen() const { return *GameCompleted2 && !*GameCompleted1; }
};

/// One finish of a level.
struct Finish {
    int level = 0;
    int starCount = 0;    ///< What the end screen reported, also after a skip.
    int timeValue = 0;    ///< In seconds.
    bool skipped = false; ///< With coins.
};

} // namespace qm
