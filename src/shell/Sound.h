#pragma once

#include "platform/Audio.h"
#include "shell/save/Saved.h"

namespace qm {

class CommonCode;
class Library;

/// The sound classes of the registry, and the player's two switches. A class that nothing defines is silent.
class Sound {
public:
    Sound(Audio& audio, const Library& classes, MainSave& save)
        : effctsound{save, "effctsound", true}, bgsoundon{save, "bgsoundon", true}, audio_(audio), classes_(classes) {}

    Saved<bool> effctsound; ///< Effects are on.
    Saved<bool> bgsoundon;  ///< Music is on.
    bool keySound = false;  ///< A name is being typed, which mutes the shell's effects.

    /// An effect of the shell: once at full volume, unless effects are off or muted.
    void Playsound1(std::string_view className);
    /// The click of a button.
    void btnSoundFun() { Playsound1("arrowsnd"); }
    /// Stops every sound, the music too.
    void soundOff() { audio_.stopAll(); }

    /// For a level, which asks its own switches first. Music loops at half volume, in place of any before it.
    void playEffect(std::string_view className) { play(className, {}); }
    void playMusic(std::string_view className);

    /// A level gets copies of the switches, which its settings panel may change.
    void handTo(CommonCode& common) const;
    /// Takes them back and saves them.
    void takeBackFrom(const CommonCode& common);

private:
    Channel play(std::string_view className, Playback playback);

    Audio& audio_;
    const Library& classes_;
    Channel music_ = Channel::None;
};

} // namespace qm
