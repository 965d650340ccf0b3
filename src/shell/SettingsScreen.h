#pragma once

#include "platform/Links.h"
#include "shell/ShellTimeline.h"
#include "shell/save/Saved.h"

namespace qm {

class App;
class Sound;

/// The two sound switches, and the ways to the story, the languages, the support, the store and out of the app.
class SettingsScreen {
public:
    SettingsScreen(ShellTimeline& shell, Sound& sound, Links& links, std::string storePage, App& app);

    /// The player wants to write to the support.
    Signal<> contactAsked;

private:
    void settingFun1(Clip& panel);
    void quit_it_fun();
    void wireSwitch(Clip& button, Saved<bool>& flag);

    ShellTimeline& shell_;
    Sound& sound_;
    Links& links_;
    std::string storePage_;
    App& app_;
    Scope scope_;
};

} // namespace qm
