#pragma once

#include "shell/save/Saved.h"

namespace qm {

class CommonCode;
class CurrentLevel;

/// The player's coins and gems, mirrored into a running level.
class Wallet {
public:
    Wallet(Stage& stage, MainSave& save, CurrentLevel& level, CommonCode& common);

    int coins() const { return *totalCoins; }
    int gems() const { return *totalGems; }

    /// Adds to the balances, which stop at the largest `int`, and runs `updateCoins`.
    void earn(int coins, int gems = 0);

    /// Shows the balances wherever they are shown, a running level included, and saves them.
    void updateCoins();

    /// Copies the balances into `CommonCode`, and takes them back from there.
    void handToLevel() const;
    void takeBackFromLevel();

    /// `updateCoins` has run: show the balances again.
    Signal<> updated;

private:
    CurrentLevel& level_;
    CommonCode& common_;
    Saved<int> totalCoins;
    Saved<int> totalGems;
    Scope scope_;
};

} // namespace qm
