#pragma once

#include "economy/CountUp.h"
#include "runtime/Clip.h"
#include "runtime/Signal.h"

namespace qm {

class CurrentLevel;
class GemConversion;
class RewardedVideo;
class ShellTimeline;
class Sound;
class Wallet;
class Links;
struct Settings;

/// The overlay that shows the wallet and the ways to fill it. It opens over any screen, a level too. Every entry to
/// the title makes it afresh, hidden.
class EarnCoinsPanel {
public:
    /// Why the panel was opened.
    enum Purpose { JUST_EARN_COINS = 0, SKIP_LEVEL_EARN_COINS = 18 };

    EarnCoinsPanel(ShellTimeline& shell, CurrentLevel& level, Sound& sound, Wallet& wallet, RewardedVideo& video,
                   Links& links, const Settings& settings);

    /// Opens on the free tab. Opened for a level skip, it makes way by itself once a reward has made up the price.
    void earnCoins(Purpose purpose = JUST_EARN_COINS);
    /// Opens from a level's coin counter, or on the gems tab from its gem counter.
    void gameearn_reset();
    void gameearn_reset1();

    /// The free tab, which holds the mission day's countdown; null until the title has been reached.
    Clip* freepanel() const { return mcEarnCoins ? mcEarnCoins->find("freepanel") : nullptr; }

    /// The panel has made way for the missions list.
    Signal<> missionsAsked;
    /// The player has put it away.
    Signal<> closed;

private:
    enum class Tab { Free, Credits, Gems };

    void addEarnCoinPanel(Clip& panel);
    void wireFreeTab(Clip& tab);
    /// Lets one of the credits tab's lists scroll, and answers a tap on its entries.
    void comboswipe(Clip& list);
    void wireConversion(Clip& panel);
    void onButton(Clip& button, Action action);
    void showCoinsPanel(bool shown);
    void select(Tab tab);
    void GemsFun() { select(Tab::Gems); }
    /// The not-enough message's button: on to the tab that has what was lacking.
    void informationFn2();
    void showBalances();
    void doWatchVideoAction();
    void countRewardUp();
    void showSpinner(bool shown);
    void showMessage(std::string_view label);
    void leave(const Signal<>& news);
    void checkYouHaveEnoughCoins();
    Clip& part(std::string_view path) const { return mcEarnCoins->child(path); }

    Sound& sound_;
    Wallet& wallet_;
    RewardedVideo& video_;
    Links& links_;
    ShellTimeline& shell_;
    std::string sharePage_;
    ClipRef mcEarnCoins;
    GemConversion* conversion_ = nullptr; ///< Lives in `mcEarnCoins`.
    Purpose selectedState = JUST_EARN_COINS;
    bool updateCoinAnimate = false; ///< A video has paid; the counter will count up once it can be seen.
    CountUp score;                  ///< Of the coins.
    CountUp score1;                 ///< Of the gems.
    CountUp score2;                 ///< Of the coins in the conversion.
    Scope scope_;
};

} // namespace qm
