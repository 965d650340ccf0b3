#include "platform/desktop/SdlAudio.h"

#include "platform/Log.h"
#include "platform/desktop/StreamedMusic.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace qm {
namespace {

constexpr int kVoices = 32;
/// The rate that the game's sounds are made at: mixed at their own rate, music is not resampled as it plays, which
/// took more of the sound thread than decoding it.
constexpr int kSampleRate = 32000;
/// 64 ms: a tap is heard with what it does, and the sound thread wakes half as often as at 1024.
constexpr int kBufferSamples = 2048;
/// A longer sound, which is music, is not kept decoded once it has stopped and another starts.
constexpr Uint32 kMaxKeptBytes = 1 << 20;
/// A file longer than this is music, minutes of it: it is decoded bit by bit as it plays, not whole beforehand, where
/// it would take some tens of MiB. Only one such sound plays at a time; a second takes the place of the first.
constexpr std::size_t kLargestDecodedWhole = 256 << 10;

using Chunk = std::shared_ptr<Mix_Chunk>;

/// A sound is known by its bytes, since two bundles may each have a sound of one name.
std::size_t keyOf(const Bytes& ogg) {
    return std::hash<std::string_view>()(textOf(ogg));
}

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

} // namespace

class SdlAudio::Mixer {
public:
    explicit Mixer(std::filesystem::path scratch) : scratch_(std::move(scratch)) {}
    ~Mixer() {
        stopAll();
        endMusic();
        voices_ = {};
        decoded_.clear();
        if (open_ == true) {
            Mix_CloseAudio();
            Mix_Quit();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(Channel channel, const std::string& name, Bytes ogg, Playback playback) {
        if (ogg.size() > kLargestDecodedWhole) {
            return stream(channel, name, std::move(ogg), playback);
        }
        const int voice = open() ? Mix_GroupAvailable(-1) : -1;
        const Chunk chunk = voice < 0 ? nullptr : decode(name, ogg);
        if (chunk) {
            voices_.at(voice) = {channel, chunk};
            Mix_Volume(voice, mixerVolume(playback.volume));
            Mix_PlayChannel(voice, chunk.get(), playback.loop ? -1 : 0);
        }
    }

    void setVolume(Channel channel, double volume) {
        if (music_ && channel == musicChannel_) {
            music_->setVolume(mixerVolume(volume));
        }
        if (const std::optional<int> voice = voiceOf(channel)) {
            Mix_Volume(*voice, mixerVolume(volume));
        }
    }

    void stop(Channel channel) {
        if (music_ && channel == musicChannel_) {
            endMusic();
        }
        if (const std::optional<int> voice = voiceOf(channel)) {
            Mix_HaltChannel(*voice);
        }
    }

    void stopAll() {
        if (open_ == true) {
            Mix_HaltChannel(-1);
            endMusic();
        }
    }

private:
    struct Voice {
        Channel channel = Channel::None;
        Chunk chunk;
    };

    bool open() {
        if (!open_) {
            open_ = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
            if (*open_) {
                Mix_AllocateChannels(kVoices);
            } else {
                logLine(std::string("playing without sound: ") + Mix_GetError());
            }
        }
        return *open_;
    }

    /// The file stays with the music, which reads it as it plays.
    void stream(Channel channel, const std::string& name, Bytes ogg, Playback playback) {
        if (!open()) {
            return;
        }
        endMusic();
        const std::shared_ptr<const DecodedMusic>& decoded = decodedOnce(ogg);
        music_ = decoded ? StreamedMusic::play(decoded, playback.loop)
                         : StreamedMusic::open(std::move(ogg), playback.loop, kSampleRate);
        if (!music_) {
            logLine("the sound " + name + " does not decode");
            return;
        }
        musicChannel_ = channel;
        music_->setVolume(mixerVolume(playback.volume));
        Mix_HookMusic(
            [](void* music, Uint8* stream, int length) { static_cast<StreamedMusic*>(music)->mixInto(stream, length); },
            music_.get());
    }

    /// Once the hook is taken away, the sound thread no longer reads the music, which can go.
    void endMusic() {
        if (music_) {
            Mix_HookMusic(nullptr, nullptr);
            music_.reset();
        }
        musicChannel_ = Channel::None;
    }

    /// The last music played, decoded whole the first time, when there is a folder for it; tried once.
    const std::shared_ptr<const DecodedMusic>& decodedOnce(const Bytes& ogg) {
        const std::size_t key = keyOf(ogg);
        if (!scratch_.empty() && std::exchange(decodedMusicKey_, key) != key) {
            decodedMusic_ = DecodedMusic::decode(ogg, kSampleRate, scratch_);
        }
        return decodedMusic_;
    }

    Chunk decode(const std::string& name, const Bytes& ogg) {
        const std::size_t key = keyOf(ogg);
        if (const auto found = decoded_.find(key); found != decoded_.end()) {
            return found->second;
        }
        forgetStoppedMusic();
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(ogg.data(), static_cast<int>(ogg.size())), SDL_TRUE);
        if (!chunk) {
            logLine("the sound " + name + " does not decode: " + Mix_GetError());
            return nullptr;
        }
        return decoded_[key] = Chunk(chunk, Mix_FreeChunk);
    }

    void forgetStoppedMusic() {
        for (int voice = 0; voice < kVoices; ++voice) {
            if (!Mix_Playing(voice)) {
                voices_.at(voice) = {};
            }
        }
        std::erase_if(decoded_, [](const auto& entry) {
            return entry.second.use_count() == 1 && entry.second->alen > kMaxKeptBytes;
        });
    }

    std::optional<int> voiceOf(Channel channel) const {
        const auto found = std::ranges::find(voices_, channel, &Voice::channel);
        return found != voices_.end() && found->chunk ? std::optional<int>(found - voices_.begin()) : std::nullopt;
    }

    std::optional<bool> open_; ///< Nothing until it has been tried.
    std::filesystem::path scratch_;
    std::shared_ptr<const DecodedMusic> decodedMusic_;
    std::size_t decodedMusicKey_ = 0;
    std::unique_ptr<StreamedMusic> music_;
    Channel musicChannel_ = Channel::None;
    std::map<std::size_t, Chunk> decoded_;
    std::array<Voice, kVoices> voices_;
};

SdlAudio::SdlAudio(std::filesystem::path scratch) : mixer_(std::make_unique<Mixer>(std::move(scratch))) {}

SdlAudio::~SdlAudio() {
    worker_.run([this] {
        mixer_.reset();
        SDL_TLSCleanup();
    });
}

Channel SdlAudio::play(std::string_view name, ByteView ogg, Playback playback) {
    const Channel channel{++played_};
    worker_.run([this, channel, playback, name = std::string(name), ogg = Bytes(ogg.begin(), ogg.end())]() mutable {
        mixer_->play(channel, name, std::move(ogg), playback);
    });
    return channel;
}

void SdlAudio::setVolume(Channel channel, double volume) {
    worker_.run([this, channel, volume] { mixer_->setVolume(channel, volume); });
}

void SdlAudio::stop(Channel channel) {
    worker_.run([this, channel] { mixer_->stop(channel); });
}

void SdlAudio::stopAll() {
    worker_.run([this] { mixer_->stopAll(); });
}

} // namespace qm
