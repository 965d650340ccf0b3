#pragma once

#include "runtime/Language.h"
#include "shell/save/Saved.h"

namespace qm {

class CommonCode;

/// The player's language. The stage follows it, and with the stage every text.
class LanguageChoice {
public:
    LanguageChoice(Stage& stage, MainSave& save);

    /// English when the save names no language that the game knows.
    qm::Language current() const { return languageOfWord(*Language).value_or(qm::Language::English); }
    /// The current language's number as text; empty until the player has chosen one.
    const std::string& numberText() const { return *Langstr; }

    /// In force at once, and saved.
    void choose(qm::Language language);
    void handTo(CommonCode& common) const;

    /// The player has picked a language, perhaps the same again. The small popups close at this.
    Signal<> LangChangeFor_DefaultPanel;

    /// The first-run language panel has been closed. Until then the title leads straight to it.
    Saved<bool> LangPanelSaw;

private:
    Saved<std::string> Language;
    Saved<std::string> Langstr;
    Scope scope_;
};

} // namespace qm
