#pragma once

#include "rewards/treasure/Shelf.h"
#include "shell/ShellTimeline.h"

namespace qm {

class Sound;
struct Progress;

/// The large box that drops in before its rays, when it is won and when it is opened. It only shows what has already
/// been saved. Every entry to the title makes it afresh, hidden.
class TreasurePopup {
public:
    TreasurePopup(ShellTimeline& shell, Sound& sound, const Progress& progress);

    /// The shut box, in silence, until it is put away. `landed` runs when it has come down.
    void showAward(const Tier& tier, Action landed);
    /// A tap on the box runs `action`, until the popup is put away.
    void onBoxTap(Action action);
    /// Takes the close button away, so that the popup stays until something else puts it away.
    void holdOpen();
    /// The box springs open and shows its reward, and the popup goes by itself.
    void showOpening(const Tier& tier);
    /// Hides it without applause.
    void BoxFalse();
    /// Hides it with applause, unless the level was skipped.
    void closeTrea();

private:
    enum class Act { Award = 1, Opening };

    void dropIn(const Tier& tier, Act act, Action landed);

    Sound& sound_;
    const Progress& progress_;
    ClipRef TreGet;
    Scope showing_; ///< Ends when the popup is put away.
    Scope scope_;
};

} // namespace qm
