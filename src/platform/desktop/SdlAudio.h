#pragma once

#include "platform/Audio.h"
#include "platform/system/Worker.h"

#include <filesystem>
#include <memory>

namespace qm {

/// Sound through SDL_mixer. The device is opened for the first sound, and that and all decoding happen on a worker, so
/// no frame waits for either.
class SdlAudio final : public Audio {
public:
    /// Music is decoded whole into a file in `scratch` that no one else sees, where it can be; without one, or where
    /// it cannot, it is decoded as it plays.
    explicit SdlAudio(std::filesystem::path scratch = {});
    ~SdlAudio() override;

    Channel play(std::string_view name, ByteView ogg, Playback playback) override;
    void setVolume(Channel channel, double volume) override;
    void stop(Channel channel) override;
    void stopAll() override;

private:
    class Mixer;

    std::uint32_t played_ = 0;
    std::unique_ptr<Mixer> mixer_; ///< Touched only by the worker.
    Worker worker_;
};

} // namespace qm
