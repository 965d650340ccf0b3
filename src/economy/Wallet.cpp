#include "economy/Wallet.h"

#include "contract/CommonCode.h"
#include "shell/CurrentLevel.h"

#include <algorithm>
#include <limits>

namespace qm {
namespace {

int cappedSum(int balance, int gain) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{balance} + gain, std::numeric_limits<int>::max()));
}

} // namespace

Wallet::Wallet(Stage& stage, MainSave& save, CurrentLevel& level, CommonCode& common)
    : level_(level),
      common_(common), totalCoins{save, "tcoin", 0, Keeping::StoredAtEveryWrite}, totalGems{save, "totalGems", 0},
      scope_(stage) {
    save.restored.connect(scope_, [this] { updateCoins(); });
}

void Wallet::earn(int coins, int gems) {
    totalCoins.set(cappedSum(*totalCoins, coins));
    totalGems.set(cappedSum(*totalGems, gems));
    updateCoins();
}

void Wallet::updateCoins() {
    totalGems.save();
    if (level_) {
        handToLevel();
        level_->updatecoins();
    }
    updated.emit();
}

void Wallet::handToLevel() const {
    common_.coins = *totalCoins;
    common_.gems = *totalGems;
}

void Wallet::takeBackFromLevel() {
    totalCoins.set(common_.coins);
    totalGems.store(common_.gems);
}

} // namespace qm
