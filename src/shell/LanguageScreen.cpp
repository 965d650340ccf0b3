/*
 * Builds the language panel afresh at each entry to its frame, passes a picked language to
 * LanguageChoice and marks its button. Closing leads to the title or the settings, depending on
 * the saved LangPanelSaw flag.
 */
#include "shell/LanguageScreen.h"

#include "shell/LanguageChoice.h"
#include "shell/Popup.h"
#include "shell/ShellTimeline.h"

namespace qm {
namespace {

std::string buttonOf(const LanguageInfo& info) {
    return numberedKey("l", static_cast<int>(info.language));
}

} // namespace

LanguageScreen::LanguageScreen(ShellTimeline& shell, LanguageChoice& language)
    : shell_(shell), language_(language), scope_(shell.stage()) {
    shell_.onEnter(ShellFrame::Languages, scope_,
                   [this] { LanguageSelect(shell_.place("languagepanel_mc1", "Lmc", "LangPanel")); });
    closeOnClick(shell_["lagpop"], "okbtn");
    language_.LangChangeFor_DefaultPanel.connect(scope_, [this] { shell_["lagpop"].hide(); });
}

void LanguageScreen::LanguageSelect(Clip& panel) {
    for (const LanguageInfo& info : kLanguages) {
        panel[buttonOf(info)].onClick([this, &panel, &info] { selectLanguageFun(panel, info.language); });
    }
    panel["close_btn"].onPress([this] { closeFun22(); });
    resetFrames(panel);
}

void LanguageScreen::selectLanguageFun(Clip& panel, Language language) {
    language_.choose(language);
    resetFrames(panel);
}

void LanguageScreen::resetFrames(Clip& panel) const {
    const std::string& number = language_.numberText();
    // The number is empty until a language has been chosen, and button 1 is marked then. With "7"
    // the marked name is "l7": that button goes to frame 2 and the others to frame 1.
    const std::string marked = "l" + (number.empty() ? "1" : number);
    for (const LanguageInfo& info : kLanguages) {
        panel[buttonOf(info)].gotoAndStop(buttonOf(info) == marked ? 2 : 1);
    }
}

void LanguageScreen::closeFun22() {
    if (*language_.LangPanelSaw) {
        shell_.goTo(ShellFrame::Settings);
        return;
    }
    // Must be set before goTo, which runs the title's actions before it returns: with the flag
    // still false, the title would lead straight back here.
    language_.LangPanelSaw.save(true);
    shell_["lagpop"].show();
    shell_.goTo(ShellFrame::Title);
}

} // namespace qm
