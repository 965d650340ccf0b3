/*
 * Builds the title panel on each entry to its frame and leads from its buttons to the other
 * frames. `enter` marks the first visit, turns off to the languages while their panel has not been
 * seen, and otherwise places and wires the panel before handing it out through `shown`. Requests
 * that it does not carry out itself, such as sharing or leaving the game, go out as signals.
 */
#include "screens/TitleScreen.h"

#include "economy/Wallet.h"
#include "screens/ProfileScreen.h"
#include "screens/story/Comics.h"
#include "shell/LanguageChoice.h"
#include "shell/Sound.h"

namespace qm {
namespace {

/// The side menu's place, and the frame of its tab.
struct MenuPose {
    double x;
    int tabFrame;
};

constexpr MenuPose kMenuOpen{540, 2};
// Closed, the menu lies 115 further right than open.
constexpr MenuPose kMenuClosed{655, 1};
constexpr double kMenuSlideSeconds = 0.4;

} // namespace

TitleScreen::TitleScreen(ShellTimeline& shell, MainSave& save, const LanguageChoice& language, Sound& sound,
                         Wallet& wallet, const Progress& progress, const ProfileScreen& profile, const Comics& comics)
    : shell_(shell), save_(save), language_(language), sound_(sound), wallet_(wallet), progress_(progress),
      profile_(profile), comics_(comics), scope_(shell.stage()) {
    shell_.onEnter(ShellFrame::Title, scope_, [this] { enter(); });
}

void TitleScreen::enter() {
    // Comes before the detour to the languages, so the marks are set even when no panel is built.
    markFirstVisit();
    if (!*language_.LangPanelSaw) {
        shell_.goTo(ShellFrame::Languages);
        return;
    }
    Clip& panel = shell_.place("title_panel_mc", "titlemc", "Titlepanel");
    wireButtons(panel);
    setUpSideMenu(panel["Menu_mc"]);
    // Last, so that listeners get a panel whose buttons and menu are already set up.
    shown.emit(panel);
}

void TitleScreen::markFirstVisit() {
    // Each mark guards its own step and is set with it, so a later visit with both set does
    // nothing here.
    if (!*saved) {
        saved.save(true);
        save_.store("Gtime", wallet_.coins());
    }
    if (!*IEntered) {
        IEntered.store(true);
        wallet_.updateCoins();
    }
}

void TitleScreen::wireButtons(Clip& panel) {
    panel["start_mc"].onPress([this] { onclickstartFun(); });
    panel["acieveMc"].onPress([this] { onachieveww(); });
    panel["earnbtn"].onPress([this] { onEarnFun2(); });
    panel["setting_mc"].onPress([this] { onclicksetting(); });
    panel["SaveMe"].onClick([this] { SaveFun(); });
    panel["Exit_btn"].onPress([this] { exitAsked.emit(); });
    // This button belongs to the shell and not to the new panel.
    shell_["homebtn"].onClick([this] { BackToStart(); });
}

void TitleScreen::onclickstartFun() {
    playBegun.emit();
    // The intro comes first until the opening has been seen; after that, play starts at the map.
    leaveFor(comics_.openingSeen() ? ShellFrame::Map : ShellFrame::Intro);
}

void TitleScreen::onachieveww() {
    playBegun.emit();
    leaveFor(ShellFrame::Missions);
}

void TitleScreen::onEarnFun2() {
    playBegun.emit();
    sound_.btnSoundFun();
    earnAsked.emit();
}

void TitleScreen::setUpSideMenu(Clip& menu) {
    // A new panel starts with its menu open, however the last one was left.
    menu.setX(kMenuOpen.x);
    menu["close_mc"].gotoAndStop(kMenuOpen.tabFrame);
    menu["ssst_txt"].setText(std::to_string(*progress_.G_count));
    FFun(menu["nameboard"]);

    menu["close_mc"].onPress([this, &menu] { close_scroll(menu); });
    menu["nameboard"].onPress([this] { onclickprofile(); });
    menu["Treasure_btn"].onPress([this] { gotoTreasure(); });
    menu["share_btn"].onClick([this] { fun(); });
}

void TitleScreen::fun() {
    sound_.btnSoundFun();
    shareAsked.emit();
}

void TitleScreen::FFun(const Clip& nameboard) const {
    nameboard["mc"].gotoAndStop(profile_.avatar());
    // Without a confirmed name the board keeps the text it came with.
    if (!profile_.name().empty()) {
        nameboard["name_txt"].setText(profile_.name());
    }
}

void TitleScreen::close_scroll(Clip& menu) {
    sound_.btnSoundFun();
    Clip& tab = menu["close_mc"];
    // The tab's frame is the only record of the menu's state. It changes at once, before the slide
    // ends, so a second press during the slide turns the menu back: frame 2 leads to 1 and 655,
    // frame 1 to 2 and 540.
    const MenuPose& pose = tab.currentFrame() == kMenuOpen.tabFrame ? kMenuClosed : kMenuOpen;
    tab.gotoAndStop(pose.tabFrame);
    menu.scope().tween(menu, kMenuSlideSeconds, {.x = pose.x});
}

void TitleScreen::leaveFor(ShellFrame frame) {
    sound_.btnSoundFun();
    shell_.goTo(frame);
}

} // namespace qm
