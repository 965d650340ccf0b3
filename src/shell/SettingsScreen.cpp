/*
 * Builds the settings panel at each entry to its frame and wires its buttons to other frames, the
 * store page, the support signal or quitting. The two switches work directly on the saved flags in
 * Sound, so no copy of their state is kept here.
 */
#include "shell/SettingsScreen.h"

#include "platform/App.h"
#include "shell/Sound.h"

namespace qm {

SettingsScreen::SettingsScreen(ShellTimeline& shell, Sound& sound, Links& links, std::string storePage, App& app)
    : shell_(shell), sound_(sound), links_(links), storePage_(std::move(storePage)), app_(app), scope_(shell.stage()) {
    shell_.onEnter(ShellFrame::Settings, scope_,
                   [this] { settingFun1(shell_.place("settingPanels_mc", "SMmc1", "settingPanels")); });
}

void SettingsScreen::settingFun1(Clip& panel) {
    const auto withClick = [this, &panel](std::string_view button, Action action) {
        panel[button].onPress([this, action = std::move(action)] {
            sound_.btnSoundFun();
            action();
        });
    };
    withClick("tutorial", [this] { shell_.goTo(ShellFrame::Story); });
    withClick("Contact_Us", [this] { contactAsked.emit(); });
    withClick("rate_mc", [this] { links_.open(storePage_); });
    withClick("close_btn", [this] { shell_.goTo(ShellFrame::Title); });
    panel["LangBtn"].onPress([this] { shell_.goTo(ShellFrame::Languages); });
    panel["quit_it"].onPress([this] { quit_it_fun(); });
    wireSwitch(panel["btnMute"], sound_.effctsound);
    wireSwitch(panel["bgsnd_btn"], sound_.bgsoundon);
}

void SettingsScreen::quit_it_fun() {
    app_.quit();
}

void SettingsScreen::wireSwitch(Clip& button, Saved<bool>& flag) {
    // Frame 2 shows the switch on and frame 1 off. The references outlive the handler's panel: the
    // flag belongs to Sound, and the button holds the handler itself.
    const auto turn = [&button, &flag](bool on) {
        button.gotoAndStop(on ? 2 : 1);
        flag.save(on);
    };
    turn(*flag);
    button.onPress([this, turn, &flag] {
        turn(!*flag);
        // The flag has just been flipped: from true, the button goes to frame 1, false is saved
        // and sound stops. Turning it on starts nothing here.
        if (!*flag) {
            sound_.soundOff();
        }
    });
}

} // namespace qm
