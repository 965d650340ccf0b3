#pragma once

#include "shell/save/Saved.h"

#include <deque>

namespace qm {

class CurrentLevel;
class NoticePopup;
class ShellTimeline;
class TreasurePopup;
class Treasury;

/// Gives a box for every fourth finished level up to the sixtieth, and leads the player to the shelf with the first.
class TreasureAward {
public:
    TreasureAward(ShellTimeline& shell, MainSave& save, CurrentLevel& level, Treasury& treasury, TreasurePopup& popup,
                  NoticePopup& notice);

    /// After any finish, with the number of levels that are now finished.
    void TresureFun(int G_count);

private:
    void BoxClick();
    void TreasureOpen();
    void leadToShelf();
    bool firstBoxUnseen() const { return *TreasureCount == 1 && !*TreasurePanelVar; }

    ShellTimeline& shell_;
    CurrentLevel& level_;
    Treasury& treasury_;
    TreasurePopup& popup_;
    NoticePopup& notice_;
    Saved<int> TreasureCount;                ///< The boxes won, and so the kind of the latest.
    std::deque<Saved<bool>> TreasureAchieve; ///< That box has been given.
    Saved<bool> BoxFull;                     ///< The player has been told that boxes are piling up.
    Saved<bool> TreasurePanelVar;            ///< The player has been led to the shelf.
    Scope scope_;
};

} // namespace qm
