#pragma once

#include "rewards/Countdown.h"
#include "rewards/TimeLeft.h"
#include "rewards/treasure/SavedShelf.h"

namespace qm {

class ShellTimeline;
class Wallet;

/// The player's treasure boxes from the shelf to the wallet, with the one timer that unlocks them. Each change is
/// whole in the write of its event, whatever is on the screen.
class Treasury {
public:
    Treasury(ShellTimeline& shell, MainSave& save, const Clock& clock, Wallet& wallet);

    Shelf shelf() const { return saved_.read(); }
    /// Of the box that is being unlocked.
    TimeLeft timeLeft() const { return TimeLeft(countdown_.secondsLeft()); }

    void add(int kind);
    /// Stores which box the player tapped last.
    void noteTap(int place);
    /// Starts the timer of the box on `place`, if the shelf allows it.
    void RunTimer(int place);
    /// Pays for the ready box on `place` and takes it off the shelf. Nothing for any other.
    std::optional<Tier> open(int place);

    /// The timer has started, lost a second or ended.
    Signal<> timerChanged;

private:
    void Gifttimer1();
    void TimerFun();
    void onopenTimerComplete();

    MainSave& save_;
    Wallet& wallet_;
    SavedShelf saved_{save_};
    Saved<double> TGsaveTime{save_, "TGsaveTime", 0};   ///< When the timer started.
    Saved<double> OverallTime{save_, "OverallTime", 0}; ///< Its length in seconds.
    Saved<int> timeCount{save_, "timeCount", 0};        ///< The seconds left.
    // The place and the kind of the box last tapped, until a timer ends. Only earlier versions act on them.
    Saved<int> st{save_, "st", 0};
    Saved<int> cf{save_, "cf", 0};
    Countdown countdown_;
    Scope scope_;
};

} // namespace qm
