#pragma once

#include "shell/ShellTimeline.h"

namespace qm {

class Sound;

/// The scrolled page that tells how to play, reached from the settings.
class StoryPage {
public:
    StoryPage(ShellTimeline& shell, Sound& sound);

    /// The player wants to write to the support.
    Signal<> contactAsked;

private:
    void show();
    void onShare1(); ///< The contact button.
    void story_close();

    ShellTimeline& shell_;
    Sound& sound_;
    Scope scope_;
};

} // namespace qm
