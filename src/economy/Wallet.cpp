#include "economy/Wallet.h"

#include "contract/CommonCode.h"
#include "economy/CappedSum.h"
#include "shell/CurrentLevel.h"

namespace qm {

Wallet::Wallet(Stage& stage, MainSave& save, CurrentLevel& level, CommonCode& common)
    : level_(level), common_(common), totalCoins{save, "tcoin", 0, Keeping::StoredAtEveryWrite, kBalance}, //
      totalGems{save, "totalGems", 0, Keeping::ReadBack, kBalance},                                        //
      scope_(stage) {
    save.restored.connect(scope_, [this] { updateCoins(); });
}

void Wallet::earn(int coins, int gems) {
    totalCoins.set(cappedSum(*totalCoins, coins));
    totalGems.set(cappedSum(*totalGems, gems));
    publish();
}

bool Wallet::pay(int price, int gems) {
    if (*totalCoins < price) {
        return false;
    }
    earn(-price, gems);
    return true;
}

void Wallet::coinUpdate(int gain) {
    totalCoins.save(cappedSum(*totalCoins, gain));
    if (level_) {
        handToLevel();
    }
}

void Wallet::updateCoins() {
    publish();
    if (level_ && (CoinPurchaseFromFile || GemsPurchaseFromFile)) {
        level_->goTo("zoom80");
    }
}

void Wallet::publish() {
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
    // A level keeps its own copy, and may have let it fall below nothing.
    totalCoins.set(std::max(common_.coins, 0));
    totalGems.store(std::max(common_.gems, 0));
}

} // namespace qm
