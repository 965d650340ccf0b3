#pragma once

#include "shell/ShellTimeline.h"
#include "shell/save/Saved.h"

namespace qm {

class Sound;

/// The two comics. Each is offered until it has been seen to its end or skipped.
class Comics {
public:
    Comics(ShellTimeline& shell, MainSave& save, Sound& sound);

    /// The opening comic has a frame of the shell to itself, and leads to the map.
    bool openingSeen() const { return *TutorialVar; }

    bool partTwoSeen() const { return *PromoSkipVar; }
    /// Shows the comic of part two over whatever is on the screen.
    void Level45Promo();

private:
    void showOpening();
    void play(Clip& comic, int firstStop, Action next, Action end);

    ShellTimeline& shell_;
    Sound& sound_;
    Saved<bool> TutorialVar;
    Saved<bool> PromoSkipVar;
    Scope scope_;
};

} // namespace qm
