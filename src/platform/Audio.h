#pragma once

#include "platform/Bytes.h"

namespace qm {

/// One playing of a sound. It is never reused, so stopping one that has ended does nothing.
enum class Channel : std::uint32_t { None };

struct Playback {
    double volume = 1; ///< From 0 to 1.
    bool loop = false; ///< Repeats until it is stopped.
};

/// Sound output. Without a sound device, or with bytes that do not decode, there is silence and no error.
class Audio {
public:
    virtual ~Audio() = default;

    /// Starts the Ogg Vorbis sound `ogg`, which need not outlive the call. `name` is for logs and tests.
    virtual Channel play(std::string_view name, ByteView ogg, Playback playback = {}) = 0;
    virtual void setVolume(Channel channel, double volume) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void stopAll() = 0;
};

} // namespace qm
