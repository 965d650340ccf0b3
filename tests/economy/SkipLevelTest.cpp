/*
 * Buys the way past a level for 100 coins and checks the dialog, the balance, the scene and the
 * save together. The dialog has two states, "offer" when the coins suffice and "short" when they
 * do not, and a confirm in the second leads to the earn panel. The tests then change something
 * while a request is open: the balance, the level's own end, or the player leaving.
 */
#include "EconomyTest.h"
#include "contract/CommonCode.h"
#include "runtime/Stage.h"

namespace qm {
namespace {

using SkipLevel = test::EconomyTest;

TEST_F(SkipLevel, VideosMakeUpThePriceAndLeadBackToThePayingDialog) {
    options.settings.packagedLevels.clear();
    seedPlayer({1}, {{"tcoin", 90}});
    bootToTitle();
    chooseLevel(2);
    // A video pays 5 coins, so the first brings 90 to 95, still short, and the second reaches 100
    // and closes the earn panel by itself.
    play(R"(until level.scene start
            tap playbtn1
            tap settings_btn
            tap Levelskip
            expect label mcSkiplevel short
            tap btnConfirm
            expect coins 90)");
    watchVideo();
    play("expect visible mcEarnCoins\nexpect label mcSkiplevel short");
    watchVideo();
    play(R"(expect not visible mcEarnCoins
            expect label mcSkiplevel offer
            expect text Kpanel 100
            tap btnConfirm
            expect level.scene cong
            expect not visible mcSkiplevel
            expect saved tcoin 0
            expect saved levelSkipCount 1
            expect saved completed.Game2 true)");
    EXPECT_FALSE(CommonCode::getInstance().pausevar) << "the level's settings had paused it";
    // Going away takes the level's balance back into the save, so the spent coins must be gone
    // from that copy too.
    play("away\nexpect saved tcoin 0");
}

TEST_F(SkipLevel, TheBalanceAtTheConfirmDecides) {
    enterLevel(1, {{"tcoin", 100}});
    play("tap skipLevel\nexpect label mcSkiplevel offer");
    // A level may spend from its copy of the balance, which the shell takes back when the app goes away.
    CommonCode::getInstance().coins = 40;
    // The offer was made at 100 coins, but the confirm finds 40 and leads to the earn panel, with
    // nothing paid.
    play(R"(away
            return
            tap continu
            tap btnConfirm
            expect visible mcEarnCoins
            expect coins 40
            expect level.scene main1)");
}

TEST_F(SkipLevel, ClosingTheDialogOrLeavingTheLevelPaysNothing) {
    enterLevel(1, {{"tcoin", 100}});
    play(R"(tap skipLevel
            tap mcSkiplevel.btnClose
            expect not visible mcSkiplevel
            expect level.scene main1
            tap skipLevel
            key back
            tap exit_btn
            expect screen gameselection1
            expect not visible mcSkiplevel
            expect saved tcoin 100
            expect saved levelSkipCount null)");
}

TEST_F(SkipLevel, ALevelThatEndsByItselfIsNoLongerForSale) {
    enterLevel(1, {{"tcoin", 100}});
    tap("skipLevel");
    // The level ends while the dialog is still open over it.
    clip("gameMc").stage().dispatch([] { CommonCode::getInstance().LevelSkip(); });
    play("expect level.scene cong\nexpect not visible mcSkiplevel\nexpect coins 100");
}

TEST_F(SkipLevel, LeavingTheLevelDropsTheRequestThatWaitedForCoins) {
    enterLevel(1, {{"tcoin", 95}});
    play("tap skipLevel\ntap btnConfirm\nkey back\ntap exit_btn\ntap earnbtn");
    watchVideo();
    // The video lifts 95 to the full price. A request that was still waiting would bring its
    // dialog back here.
    play("expect visible mcEarnCoins\nexpect not visible mcSkiplevel\nexpect coins 100");
}

} // namespace
} // namespace qm
