#pragma once

#include "shell/ShellTimeline.h"
#include "shell/save/Saved.h"

namespace qm {

class Sound;

/// The player's name and avatar, and the screen on which they are chosen.
class ProfileScreen {
public:
    ProfileScreen(ShellTimeline& shell, MainSave& save, Sound& sound);

    /// As confirmed: empty and 0 until then.
    const std::string& name() const { return *name_select; }
    int avatar() const { return *frame_select; }

private:
    void show();
    void wireGallery(Clip& gallery);
    void takeTypedName(Clip& panel);
    int textLength() const; ///< How many characters are left for the name.
    void confirm(std::string name);
    void discard();
    void leave();

    ShellTimeline& shell_;
    MainSave& save_;
    Sound& sound_;
    Saved<std::string> name_select{save_, "name_select"};
    Saved<int> frame_select{save_, "frame_select", 0};
    Saved<std::string> nameStr{save_, "nameStr", "", Keeping::NotReadBack}; ///< Typed, and not yet confirmed.
    Saved<int> frame_str{save_, "frame_str", 0, Keeping::NotReadBack};      ///< Picked, and not yet confirmed.
    Saved<bool> isFirsttime_Profile{save_, "isFirsttime_Profile", false};   ///< It has been confirmed once.
    Saved<bool> ProfileEnter{save_, "ProfileEnter", false};                 ///< It has been edited.
    Scope scope_;
};

} // namespace qm
