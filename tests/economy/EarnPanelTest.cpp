/*
 * Plays the panel where coins are turned into gems, from the map, the control room and inside a
 * level. Tests start from a save with chosen amounts, send taps as scripts and compare coins, gems
 * and visible panels. The conversion tests share chooseStep, which needs the panel to be open
 * already.
 */
#include "EconomyTest.h"

namespace qm {
namespace {

using testing::ElementsAre;

class EarnPanel : public test::EconomyTest {
protected:
    // Opens the conversion tab and goes up from step 0, where minus is hidden. That check also
    // shows that an earlier choice has been forgotten.
    void chooseStep(int step) {
        play("tap ConvertBtn\nexpect not visible minus\nexpect visible get_btn");
        for (int taps = 0; taps < step; ++taps) {
            tap("plus");
        }
    }
};

TEST_F(EarnPanel, SharingPaysNothingAndTheHelpListsSellNothing) {
    openEarnPanel({{"tcoin", 7}, {"TotalHintCount", 3}});
    tap("btnFBShare");
    EXPECT_THAT(links(), ElementsAre("https://social.example/sharer/sharer.php?u=https%3A%2F%2Fstore.example%2Fapps%2F"
                                     "details%3Fid%3Dair.com.BRK.QuillmarkHD&amp;src=sdkpreparse"));

    play("expect not visible Hmc\ntap offer_btn\nexpect text Hmc ∞\nexpect not tappable HCoin7");
    // The drag starts on a price, yet must scroll without counting as a tap on it. The second,
    // longer one brings the seventh entry within reach.
    drag("HCoin4", {0, -40});
    play("expect not visible DontHaveMc\nwait 1000");
    drag("Hintmc", {0, -290});
    // The coins still read 7 at the end, after the sharing and the refused purchase.
    play(R"(wait 1000
            tap HCoin7
            expect visible DontHaveMc.redy
            expect fits
            tap DontHaveMc.btnClose
            tap mcEarnCoins.btnClose
            tap earnbtn
            expect visible freepanel
            expect not visible combo_panel2
            expect text Cmc 7)");
}

TEST_F(EarnPanel, ClosedOverTheControlRoomItLeadsOnToTheMap) {
    seedPlayer();
    bootToTitle();
    play(R"(tap start_mc
            wait 500
            tap cntrlRoom
            tap earnbtn
            expect visible ControlRoom
            tap mcEarnCoins.btnClose
            expect frame TGame1 3)");
}

TEST_F(EarnPanel, LeavingALevelPutsAwayThePanelThatItOpened) {
    const struct {
        const char* opening;
        const char* opened;
    } openings[] = {
        {"tap earnCoins", "mcEarnCoins"},
        {"tap earnGems", "mcEarnCoins"},
        {"tap skipLevel\ntap btnConfirm", "mcEarnCoins"},
        {"tap earnCoins\ntap DailyMission", "close_btn1"},
    };
    for (const auto& [opening, opened] : openings) {
        SCOPED_TRACE(opening);
        kill();
        enterLevel(1, {{"tcoin", 95}});
        // The final taps matter most: a panel left over from the level would be in the way of
        // opening it again on the map.
        play(std::string(opening) + "\nexpect tappable " + opened + R"(
            key back
            tap exit_btn
            expect screen gameselection1
            expect not visible mcEarnCoins
            expect not visible UIDaily
            tap earnbtn
            expect tappable mcEarnCoins.btnClose)");
    }
}

TEST_F(EarnPanel, EveryStepConvertsAtItsRateDownToTheLastCoin) {
    openEarnPanel({{"tcoin", 910}});
    tap("gems_btn");
    struct Step {
        int number, coinsLeft, gems;
    };
    // The steps cost 10, 50, 100, 250 and 500 coins, together exactly 910. They pay 1, 6, 13, 35
    // and 75 gems, so the totals run 1, 7, 20, 55, 130.
    for (const Step step : {Step{1, 900, 1}, {2, 850, 7}, {3, 750, 20}, {4, 500, 55}, {5, 0, 130}}) {
        chooseStep(step.number);
        EXPECT_EQ(visible("plus"), step.number < 5);
        // While a conversion runs the panel cannot be closed, and the tap on minus afterwards must
        // change nothing. Step 0 is frame 1, hence the frame of number + 1 below.
        play("tap convert\nexpect not tappable convert_panel.btnClose\nuntil tappable Claim\ntap minus");
        EXPECT_EQ(frame("coinC"), step.number + 1);
        // Closing the panel is as good as claiming.
        tap(step.number % 2 ? "Claim" : "convert_panel.btnClose");
        wait(1100);
        EXPECT_EQ(state().coins, step.coinsLeft);
        EXPECT_EQ(text("Gmc"), std::to_string(step.gems));
    }
}

TEST_F(EarnPanel, AStepThatCostsTooMuchLeadsToTheFreeTab) {
    // One coin short of step 2, which costs 50. At step 0 nothing is chosen, so converting there
    // must not complain of missing coins.
    openEarnPanel({{"tcoin", 49}});
    tap("gems_btn");
    chooseStep(0);
    play(R"(tap convert
            expect not visible DontHaveMc
            tap plus
            tap plus
            tap convert
            expect fits
            tap DontHaveMc.confirm
            expect tappable mcWatchVideo1
            expect coins 49
            expect gems 0)");
}

TEST_F(EarnPanel, AConversionInALevelIsSafeFromThePressOn) {
    enterLevel(1, {{"tcoin", 60}, {"totalGems", 2}});
    play("tap earnGems\nexpect visible Gems_panel\nexpect not visible Cmc");
    chooseStep(2);
    // The finger is never lifted: step 2 takes 50 of 60 coins and adds 6 to 2 gems, and both
    // amounts must be saved before any release or animation. The restart then proves that the save
    // alone carries them.
    play(R"(press convert
            expect saved tcoin 10
            expect saved totalGems 8
            expect text gameMc.gems 8
            away)");
    restart();
    bootToTitle();
    play("expect coins 10\nexpect gems 8");
}

} // namespace
} // namespace qm
