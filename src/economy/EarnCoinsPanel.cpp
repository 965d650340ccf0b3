/*
 * Drives the earn-coins overlay: its three tabs, the balance counters, the message popup and the
 * gem conversion. Each entry to the title places a new clip and wires it, so the panel cannot be
 * opened before that. From then on, signals of the wallet, the video and the conversion drive the
 * counters. The purpose given on opening stays in force until the next opening or the end of a
 * level, and decides whether a balance check may close the panel.
 */
#include "economy/EarnCoinsPanel.h"

#include "economy/GemConversion.h"
#include "economy/RewardedVideo.h"
#include "economy/Wallet.h"
#include "platform/Links.h"
#include "platform/Settings.h"
#include "shell/CurrentLevel.h"
#include "shell/Popup.h"
#include "shell/ScrollingList.h"
#include "shell/ShellTimeline.h"
#include "shell/Sound.h"

#include <array>

namespace qm {
namespace {

struct TabParts {
    std::string_view button;
    std::string_view page;
};

/// In the order of `Tab`.
constexpr std::array<TabParts, 3> kTabs{
    {{"coin_btn", "freepanel"}, {"offer_btn", "combo_panel2"}, {"gems_btn", "Gems_panel"}}};

// Only the gem counter moves: on the gems tab the coin counter is hidden, and the gem counter
// takes the first place.
constexpr double kFirstCounterY = 134.85;
constexpr double kSecondCounterY = 174.2;
constexpr ListWindow kCreditsWindow{.orientation = Scroller::Orientation::Vertical, .width = 800, .height = 320};

// The store address is percent-encoded because it travels as the value of "u"; a bare "&" in it
// would end that value early.
std::string sharePageOf(const Settings& settings) {
    return settings.socialServer + "/sharer/sharer.php?u=" + percentEncoded(settings.storePage()) +
           "&amp;src=sdkpreparse";
}

} // namespace

EarnCoinsPanel::EarnCoinsPanel(ShellTimeline& shell, CurrentLevel& level, Sound& sound, Wallet& wallet,
                               RewardedVideo& video, Links& links, const Settings& settings)
    : sound_(sound), wallet_(wallet), video_(video), links_(links), shell_(shell), sharePage_(sharePageOf(settings)),
      scope_(shell.stage()) {
    shell_.onEnter(ShellFrame::Title, scope_, [this] {
        wallet_.CoinPurchaseFromFile = wallet_.GemsPurchaseFromFile = false;
        addEarnCoinPanel(shell_.place("earncoin_panel_mc", "earnmc1", "mcEarnCoins"));
    });
    // Over a level the panel can only have been opened by it, and it goes with the level.
    level.ended.connect(scope_, [this] {
        selectedState = JUST_EARN_COINS;
        // The clip is null until the title has been reached. Hiding it through showCoinsPanel, not
        // leave, means that closed is not emitted when a level ends.
        if (mcEarnCoins && mcEarnCoins->visible()) {
            showCoinsPanel(false);
        }
    });
}

void EarnCoinsPanel::earnCoins(Purpose purpose) {
    selectedState = purpose;
    showCoinsPanel(true);
    sound_.btnSoundFun();
    wallet_.updateCoins();
}

void EarnCoinsPanel::gameearn_reset() {
    wallet_.CoinPurchaseFromFile = true;
    earnCoins();
}

void EarnCoinsPanel::gameearn_reset1() {
    wallet_.GemsPurchaseFromFile = true;
    earnCoins();
    // Comes after earnCoins, which opens the panel on the free tab and would undo an earlier
    // choice.
    GemsFun();
}

void EarnCoinsPanel::addEarnCoinPanel(Clip& panel) {
    mcEarnCoins = panel;
    panel.hide();
    onButton(panel["btnClose"], [this] { leave(closed); });
    for (const Tab tab : {Tab::Free, Tab::Credits, Tab::Gems}) {
        onButton(panel[kTabs.at(static_cast<std::size_t>(tab)).button], [this, tab] { select(tab); });
    }
    wireFreeTab(panel["freepanel"]);
    for (const std::string_view list : {"Hintmc", "Skipmc", "Videomc"}) {
        comboswipe(panel["combo_panel2.special"][list]);
    }
    wireConversion(panel["convert_panel"]);
    closeOnClick(panel["DontHaveMc"], "btnClose");
    closeOnClick(panel["SuccessMc"], "btnClose");
    closeOnClick(panel["SuccessMc"], "Okbtn");

    // Connected in the clip's scope, not in scope_: the wiring is repeated for each new clip, and
    // connections that outlived the old one would make every signal act several times.
    wallet_.updated.connect(panel.scope(), [this] { showBalances(); });
    video_.waiting.connect(panel.scope(), [this](bool waiting) { showSpinner(waiting); });
    video_.rewarded.connect(panel.scope(), [this] { doWatchVideoAction(); });
    video_.closed.connect(panel.scope(), [this] { countRewardUp(); });
}

void EarnCoinsPanel::wireFreeTab(Clip& tab) {
    tab["mcWatchVideo1.reward"].setArgument("coins", WATCH_VIDEO_COINS);
    onButton(tab["mcWatchVideo1"], [this] { video_.displayIncentivizedAd(); });
    onButton(tab["mcFBShare.btnFBShare"], [this] { links_.open(sharePage_); });
    onButton(tab["DailyMission"], [this] { leave(missionsAsked); });
}

void EarnCoinsPanel::comboswipe(Clip& list) {
    const Scroller& scroller = makeScrollingList(list, kCreditsWindow);
    list.on(Input::Click, [this, &list, &scroller](const InputEvent& click) {
        // A click whose target is the list itself hit no entry, and one that comes with a vertical
        // scroll was a drag; neither is answered.
        if (&click.target != &list && !scroller.isMovedV()) {
            sound_.btnSoundFun();
            showMessage("granted");
        }
    });
}

void EarnCoinsPanel::wireConversion(Clip& panel) {
    conversion_ = &panel.attach<GemConversion>(panel, shell_, wallet_);
    onButton(part("ConvertBtn"), [this] { conversion_->convertfun(); });
    conversion_->tooFewCoins.connect(panel.scope(), [this] {
        showMessage("short");
        // This label is more than a picture: informationFn2 reads it back to choose the tab it
        // goes to.
        part("DontHaveMc.mc").gotoAndStop("coins");
        onButton(part("DontHaveMc.confirm"), [this] { informationFn2(); });
    });
    conversion_->closed.connect(panel.scope(), [this](bool converted) {
        sound_.btnSoundFun();
        // After an unpaid close the gems are unchanged, so there is nothing to count.
        if (converted) {
            wallet_.updateCoins();
            score1.run(part("Gmc"), part("Gmc.txtGems"), wallet_.gems());
        }
    });
}

void EarnCoinsPanel::onButton(Clip& button, Action action) {
    button.onClick([this, action = std::move(action)] {
        sound_.btnSoundFun();
        action();
    });
}

void EarnCoinsPanel::showCoinsPanel(bool shown) {
    mcEarnCoins->setVisible(shown);
    if (shown) {
        // A popup left open when the panel was last hidden would otherwise still cover the tabs.
        for (const std::string_view popup : {"convert_panel", "DontHaveMc", "SuccessMc"}) {
            part(popup).hide();
        }
        select(Tab::Free);
    }
}

void EarnCoinsPanel::informationFn2() {
    part("DontHaveMc").hide();
    part("convert_panel").hide();
    // The label "coins", set when a conversion was too dear, leads to the free tab.
    select(part("DontHaveMc.mc").currentLabel() == "gems" ? Tab::Gems : Tab::Free);
}

// Sets all that depends on the tab, so the result does not hinge on the tab before. For Credits,
// index 1, "offer_btn" is selected, "combo_panel2" is the one page shown, the three credit
// counters appear, the coin counter stays and the convert button goes.
void EarnCoinsPanel::select(Tab tab) {
    for (std::size_t index = 0; index < kTabs.size(); ++index) {
        const bool selected = index == static_cast<std::size_t>(tab);
        part(kTabs[index].button).gotoAndStop(selected ? "selected" : "idle");
        part(kTabs[index].page).setVisible(selected);
    }
    for (const std::string_view credits : {"Hmc", "Smc", "Wmc"}) {
        part(credits).setVisible(tab == Tab::Credits);
    }
    part("Cmc").setVisible(tab != Tab::Gems);
    part("Gmc").setY(tab == Tab::Gems ? kFirstCounterY : kSecondCounterY);
    part("ConvertBtn").setVisible(tab == Tab::Gems);
}

void EarnCoinsPanel::showBalances() {
    score.show(part("Cmc.txtCoins"), wallet_.coins());
    score1.show(part("Gmc.txtGems"), wallet_.gems());
    Clip& purse = part("convert_panel.CCmc");
    // The conversion's coin counter is animated only while it can be seen. Otherwise its text is
    // set directly, which leaves the starting point of its next count where the last count got to.
    if (purse.showing()) {
        score2.run(purse, purse["txtCoins"], wallet_.coins());
    } else {
        score2.show(purse["txtCoins"], wallet_.coins());
    }
}

// The balance is checked as soon as the reward arrives, but the counting waits for the video's
// closed signal.
void EarnCoinsPanel::doWatchVideoAction() {
    updateCoinAnimate = true;
    checkYouHaveEnoughCoins();
}

void EarnCoinsPanel::countRewardUp() {
    // The exchange clears the flag as it reads it, so one reward is counted up once, and a video
    // that closes without a reward starts no count.
    if (std::exchange(updateCoinAnimate, false)) {
        score.run(part("Cmc"), part("Cmc.txtCoins"), wallet_.coins());
    }
}

void EarnCoinsPanel::showSpinner(bool shown) {
    Clip& spinner = part("freepanel.pros1");
    spinner.setVisible(shown);
    shown ? spinner.gotoAndPlay(2) : spinner.gotoAndStop(1);
}

void EarnCoinsPanel::showMessage(std::string_view label) {
    part("DontHaveMc").gotoAndStop(label);
    part("DontHaveMc").show();
}

// The signal goes out last, when the panel is already hidden and the balance checked, so that a
// listener can put up its own screen.
void EarnCoinsPanel::leave(const Signal<>& news) {
    showCoinsPanel(false);
    checkYouHaveEnoughCoins();
    news.emit();
}

void EarnCoinsPanel::checkYouHaveEnoughCoins() {
    wallet_.CoinPurchaseFromFile = true;
    wallet_.updateCoins();
    // Closes only a panel opened for a level skip, and only once the price is reached; with less,
    // it stays open for another reward.
    if (selectedState == SKIP_LEVEL_EARN_COINS && wallet_.coins() >= REQUIRED_SKIP_LEVEL_COINS) {
        showCoinsPanel(false);
    }
}

} // namespace qm
