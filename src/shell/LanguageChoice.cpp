/*
 * Keeps the chosen language as a word, which decides the stage's language, and as a number in
 * text, and applies the word again whenever the main save is restored.
 */
#include "shell/LanguageChoice.h"

#include "contract/CommonCode.h"
#include "runtime/Stage.h"

namespace qm {

LanguageChoice::LanguageChoice(Stage& stage, MainSave& save)
    : LangPanelSaw{save, "LangPanelSaw", false}, Language{save, "Language", "english"}, Langstr{save, "Langstr"},
      scope_(stage) {
    save.restored.connect(scope_, [this] { scope_.stage().setLanguage(current()); });
}

void LanguageChoice::choose(qm::Language language) {
    Langstr.store(std::to_string(static_cast<int>(language)));
    Language.save(std::string(infoOf(language).word));
    scope_.stage().setLanguage(language);
    // Comes last, so that listeners find the new language already in force.
    LangChangeFor_DefaultPanel.emit();
}

void LanguageChoice::handTo(CommonCode& common) const {
    common.Language = current();
    common.Langstr = *Langstr;
}

} // namespace qm
