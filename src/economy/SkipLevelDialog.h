#pragma once

#include "contract/LevelShell.h"
#include "runtime/Clip.h"

namespace qm {

class CommonCode;
class CurrentLevel;
class EarnCoinsPanel;
class HelpCounters;
class ShellTimeline;
class Sound;
class Wallet;
struct Progress;

/// Sells the skip of the running level. While it is open it follows the wallet: it offers the skip when the coins are
/// there, and the way to the earn-coins panel when they are not. Leaving the level withdraws it.
class SkipLevelDialog {
public:
    SkipLevelDialog(ShellTimeline& shell, CurrentLevel& level, CommonCode& common, Progress& progress, Sound& sound,
                    Wallet& wallet, HelpCounters& counters, EarnCoinsPanel& earnPanel);

    void deductSkiplevelkeys(HelpAnswer answer);
    /// There is no longer a level to skip: closes the dialog, with no answer.
    void withdraw() { close(); }

private:
    void updatelevelPanel();
    void updateCoinsSkiplevel();
    void mcSkiplevelAction(const std::string& button);
    void LeveldeductCoins();
    /// Gives the answer that was owed.
    HelpAnswer close();

    CommonCode& common_;
    Progress& progress_;
    Sound& sound_;
    Wallet& wallet_;
    HelpCounters& counters_;
    EarnCoinsPanel& earnPanel_;
    ClipRef mcSkiplevelContainer;
    ClipRef mcSkiplevel; ///< Empty while the dialog is closed.
    HelpAnswer funSuccesslevel;
    Scope scope_;
};

} // namespace qm
