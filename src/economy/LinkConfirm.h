#pragma once

#include "runtime/Clip.h"
#include "shell/save/Saved.h"

namespace qm {

class Links;
class ShellTimeline;
class Sound;

/// The dialog that asks before the player is sent out of the app. It can be shown on every frame of the shell, and a
/// new question takes the place of one that is still open. Leaving the screen that asked puts it away, as no does.
class LinkConfirm {
public:
    /// What a link leads to, by the dialog's frame.
    enum class Destination { Game = 1, StoreListing = 3 };

    LinkConfirm(ShellTimeline& shell, MainSave& save, Sound& sound, Links& links);

    /// Yes opens `URLLink`.
    void ConfirmFun(std::string URLLink, Destination destination = Destination::Game);
    /// Yes runs `goOn`. Once the player has ticked the dialog's box, it is run at once.
    void confirmWalkthrough(Action goOn);
    /// Puts the dialog away, as no does.
    void CancelLink();

private:
    void ask(int frame, Action onYes);
    void GotoLink();
    void DontShowLink();

    Sound& sound_;
    Links& links_;
    Clip& ConfirmMc;
    Action onYes_;
    Saved<bool> dontshow_Confirm;
    Scope scope_;
};

} // namespace qm
