#pragma once

#include "shell/save/Saved.h"

namespace qm {

class CommonCode;
class CurrentLevel;

inline constexpr int REQUIRED_SKIP_LEVEL_COINS = 100;

/// A balance is never negative, and stops at the largest `int`.
inline constexpr Vital kBalance{.least = 0};

/// The player's coins and gems, mirrored into a running level.
class Wallet {
public:
    Wallet(Stage& stage, MainSave& save, CurrentLevel& level, CommonCode& common);

    int coins() const { return *totalCoins; }
    int gems() const { return *totalGems; }

    // Each change is shown wherever the balances are, a running level included, and saved.
    /// Adds to the balances, which stop at the largest `int`.
    void earn(int coins, int gems = 0);
    /// Takes `price` coins and gives `gems` for them; changes nothing when the balance is short.
    [[nodiscard]] bool pay(int price, int gems = 0);

    /// Adds coins and saves them. A running level is given the balance, but nothing shows it before the next refresh.
    void coinUpdate(int gain);
    /// Shows and saves the balances as they are. After a visit to the earn-coins panel it also sends a running level
    /// to its frame "zoom80", if it has one: the place where a level looks at the balances again.
    void updateCoins();

    /// Copies the balances into `CommonCode`, and takes them back from there.
    void handToLevel() const;
    void takeBackFromLevel();

    /// The player has gone for coins, or for gems, since the title was last entered.
    bool CoinPurchaseFromFile = false;
    bool GemsPurchaseFromFile = false;

    /// Show the balances again.
    Signal<> updated;

private:
    void publish();

    CurrentLevel& level_;
    CommonCode& common_;
    Saved<int> totalCoins;
    Saved<int> totalGems;
    Scope scope_;
};

} // namespace qm
