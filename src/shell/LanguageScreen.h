#pragma once

#include "runtime/Language.h"
#include "runtime/Scope.h"

namespace qm {

class LanguageChoice;
class ShellTimeline;

/// The panel of the 21 languages. On the first run it closes to the title, with a word on where to find it again;
/// later it closes to the settings.
class LanguageScreen {
public:
    LanguageScreen(ShellTimeline& shell, LanguageChoice& language);

private:
    void LanguageSelect(Clip& panel);
    void selectLanguageFun(Clip& panel, Language language);
    void resetFrames(Clip& panel) const; ///< Marks the current language, and no other.
    void closeFun22();

    ShellTimeline& shell_;
    LanguageChoice& language_;
    Scope scope_;
};

} // namespace qm
