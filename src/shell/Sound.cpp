/*
 * Plays effects and music by class name and passes the two sound switches to and from the level's
 * CommonCode.
 */
#include "shell/Sound.h"

#include "contract/CommonCode.h"
#include "runtime/Library.h"

namespace qm {

void Sound::Playsound1(std::string_view className) {
    if (*effctsound && !keySound) {
        playEffect(className);
    }
}

void Sound::playMusic(std::string_view className) {
    // One music channel is held, so the old piece stops before its handle is overwritten. An
    // unknown class then leaves Channel::None, and silence.
    audio_.stop(music_);
    music_ = play(className, {.volume = 0.5, .loop = true});
}

void Sound::handTo(CommonCode& common) const {
    common.effctsound = *effctsound;
    common.bgsoundon = *bgsoundon;
}

void Sound::takeBackFrom(const CommonCode& common) {
    effctsound.store(common.effctsound);
    bgsoundon.save(common.bgsoundon);
}

Channel Sound::play(std::string_view className, Playback playback) {
    const std::optional<SoundData> sound = classes_.sound(className);
    if (!sound) {
        return Channel::None;
    }
    // Only a view of the library's bytes; nothing is copied here.
    const ByteView ogg{reinterpret_cast<const std::uint8_t*>(sound->bytes.data()), sound->bytes.size()};
    return audio_.play(className, ogg, playback);
}

} // namespace qm
