/*
 * Turns Ogg Vorbis music into 16-bit stereo samples and mixes them into the sound thread's buffer.
 * The samples come from one of two sources: a Decoder that works as the music plays, or an unnamed
 * file that DecodedMusic::decode filled beforehand with the same Decoder. Either way mixInto uses
 * up ahead_ and calls decodeAhead when it is empty, so the source is read in pieces of up to 64
 * KiB. A Decoder must be opened before it is read, and only the volume may be changed while
 * another thread mixes.
 */
#include "platform/desktop/StreamedMusic.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace qm {
namespace {

/// Half a second at the game's rate, in both channels: 64 KiB.
constexpr std::size_t kAheadSamples = 2 * 16384;
constexpr int kChannels = 2;

} // namespace

/// Reads the file from memory, in which it stays as long as the music, as 16-bit samples at the mixer's rate.
class StreamedMusic::Decoder {
public:
    Decoder(Bytes ogg, bool loop) : ogg_(std::move(ogg)), loop_(loop) {}
    ~Decoder() {
        // Only a file that was opened has anything for ov_clear to release.
        if (opened_) {
            ov_clear(&file_);
        }
    }
    // Vorbisfile keeps the address of this object for its callbacks, so it must stay where it is.
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    bool open(int rate) {
        const ov_callbacks fromMemory{
            .read_func = [](void* into, std::size_t size, std::size_t count, void* self) -> std::size_t {
                auto& source = *static_cast<Decoder*>(self);
                // Stops at the end of the file. The subtraction cannot wrap, since seeking never
                // leaves readAt_ beyond the size.
                const std::size_t bytes = std::min(size * count, source.ogg_.size() - source.readAt_);
                std::memcpy(into, source.ogg_.data() + source.readAt_, bytes);
                source.readAt_ += bytes;
                // Like fread, this counts whole items and not bytes; a size of 0 must not be
                // divided by.
                return size ? bytes / size : 0;
            },
            .seek_func = [](void* self, ogg_int64_t offset, int whence) -> int {
                auto& source = *static_cast<Decoder*>(self);
                const auto size = static_cast<ogg_int64_t>(source.ogg_.size());
                const ogg_int64_t from = whence == SEEK_SET   ? 0
                                         : whence == SEEK_CUR ? static_cast<ogg_int64_t>(source.readAt_)
                                                              : size;
                // The end itself is a valid place: Vorbisfile goes there to learn the length.
                if (from + offset < 0 || from + offset > size) {
                    return -1;
                }
                source.readAt_ = static_cast<std::size_t>(from + offset);
                return 0;
            },
            .close_func = nullptr,
            .tell_func = [](void* self) -> long { return static_cast<long>(static_cast<Decoder*>(self)->readAt_); },
        };
        opened_ = ov_open_callbacks(this, &file_, nullptr, 0, fromMemory) == 0;
        const vorbis_info* info = opened_ ? ov_info(&file_, -1) : nullptr;
        if (!info || info->channels < 1 || info->channels > kChannels) {
            return false;
        }
        // Samples that already fit go straight through read() without a converter.
        if (info->rate == rate && info->channels == kChannels) {
            return true;
        }
        converter_.reset(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels),
                                            static_cast<int>(info->rate), AUDIO_S16SYS, kChannels, rate));
        return converter_ != nullptr;
    }

    /// Up to `bytes` of the mixer's samples; 0 at the end, less on a fault.
    long read(char* into, int bytes) {
        if (!converter_) {
            return readFile(into, bytes);
        }
        std::array<char, 4096> read{};
        // Feeds the converter until it gives something. When the file has no more, the flush
        // brings out the samples it still holds back, and one more round fetches them; without it
        // the last moments of the music would be lost.
        for (bool flushed = false;;) {
            const int converted = SDL_AudioStreamGet(converter_.get(), into, bytes);
            if (converted != 0 || flushed) {
                return converted;
            }
            const long count = readFile(read.data(), static_cast<int>(read.size()));
            flushed = count <= 0;
            if (flushed ? SDL_AudioStreamFlush(converter_.get()) != 0
                        : SDL_AudioStreamPut(converter_.get(), read.data(), static_cast<int>(count)) != 0) {
                return -1;
            }
        }
    }

private:
    /// Up to `bytes` of samples as the file holds them, going round again if it loops.
    long readFile(char* into, int bytes) {
        // ended_ stays set, so later calls give 0 without touching the file. fromStart is set
        // after a rewind: if the very next read gives nothing either, the loop would spin for ever
        // and is ended instead.
        for (bool fromStart = false; !ended_;) {
            int section = 0;
            // Signed samples of two bytes in the machine's own byte order, which is what
            // AUDIO_S16SYS means to the converter and the mixer.
            const long count = ov_read(&file_, into, bytes, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
            if (count > 0) {
                return count;
            }
            // A hole, where a page was lost, is passed over.
            if (count == OV_HOLE) {
                continue;
            }
            // The end, or a fault: a loop begins again, unless it holds nothing.
            ended_ = count < 0 || !loop_ || fromStart || ov_pcm_seek(&file_, 0) != 0;
            fromStart = true;
        }
        return 0;
    }

    Bytes ogg_;
    std::size_t readAt_ = 0;
    OggVorbis_File file_{};
    bool opened_ = false;
    bool loop_;
    bool ended_ = false;
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter_{nullptr, SDL_FreeAudioStream};
};

std::shared_ptr<const DecodedMusic> DecodedMusic::decode(ByteView ogg, int rate, const std::filesystem::path& folder) {
    // A folder that cannot be made shows in the open below, which then fails.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // O_TMPFILE makes a file without a name, which the system removes when its last descriptor is
    // closed.
    const int file = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (file < 0) {
        return nullptr;
    }
    // Owns the descriptor from here on, so each early return closes it.
    std::shared_ptr<const DecodedMusic> decoded(new DecodedMusic(file));
    // It must not loop, or the reading below would not come to an end.
    StreamedMusic::Decoder decoder(Bytes(ogg.begin(), ogg.end()), false);
    if (!decoder.open(rate)) {
        return nullptr;
    }
    std::vector<char> samples(kAheadSamples * sizeof(std::int16_t));
    std::size_t written = 0;
    for (long count = 0; (count = decoder.read(samples.data(), static_cast<int>(samples.size()))) > 0;) {
        // A write may take only a part: if 40000 of 65536 bytes are taken, the next asks for the
        // other 25536. One that a signal interrupted gives -1, moves nothing and is tried again.
        for (long at = 0; at < count;) {
            const ssize_t wrote = ::write(file, samples.data() + at, static_cast<std::size_t>(count - at));
            if (wrote == 0 || (wrote < 0 && errno != EINTR)) {
                return nullptr;
            }
            at += std::max<ssize_t>(wrote, 0);
        }
        written += static_cast<std::size_t>(count);
    }
    return written > 0 ? decoded : nullptr;
}

DecodedMusic::~DecodedMusic() {
    ::close(file_);
}

std::size_t DecodedMusic::read(std::size_t offset, char* into, std::size_t size) const {
    std::size_t done = 0;
    while (done < size) {
        // pread takes its own offset and leaves the file's position alone, so several players can
        // read one file, each at its own place.
        const ssize_t count = ::pread(file_, into + done, size - done, static_cast<off_t>(offset + done));
        if (count <= 0 && !(count < 0 && errno == EINTR)) {
            break;
        }
        done += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
    }
    return done;
}

// One of decoder and decoded is null; decodeAhead takes the one that is there.
StreamedMusic::StreamedMusic(std::unique_ptr<Decoder> decoder, std::shared_ptr<const DecodedMusic> decoded, bool loop)
    : decoder_(std::move(decoder)), decoded_(std::move(decoded)), loop_(loop) {
    // Room for a full piece is made now, so that decodeAhead's resizing does not allocate on the
    // sound thread.
    ahead_.reserve(kAheadSamples);
}

// Defined here because the header knows Decoder only by name, and deleting one needs the whole
// type.
StreamedMusic::~StreamedMusic() = default;

std::unique_ptr<StreamedMusic> StreamedMusic::open(Bytes ogg, bool loop, int rate) {
    auto decoder = std::make_unique<Decoder>(std::move(ogg), loop);
    return decoder->open(rate) ? std::unique_ptr<StreamedMusic>(new StreamedMusic(std::move(decoder), nullptr, loop))
                               : nullptr;
}

std::unique_ptr<StreamedMusic> StreamedMusic::play(std::shared_ptr<const DecodedMusic> decoded, bool loop) {
    return decoded ? std::unique_ptr<StreamedMusic>(new StreamedMusic(nullptr, std::move(decoded), loop)) : nullptr;
}

void StreamedMusic::mixInto(std::uint8_t* stream, int length) {
    // Read once, so that a change from another thread does not fall in the middle of a call.
    const int volume = volume_;
    auto wanted = static_cast<std::size_t>(std::max(length, 0)) / sizeof(std::int16_t);
    // A call for 8192 bytes wants 4096 samples, so a full ahead_ of 32768 lasts for eight calls.
    // When the music ends midway, the rest of the stream is left as it was.
    while (wanted > 0 && (played_ < ahead_.size() || decodeAhead())) {
        const std::size_t samples = std::min(wanted, ahead_.size() - played_);
        const auto bytes = static_cast<Uint32>(samples * sizeof(std::int16_t));
        SDL_MixAudioFormat(stream, reinterpret_cast<const Uint8*>(ahead_.data() + played_), AUDIO_S16SYS, bytes,
                           volume);
        stream += bytes;
        played_ += samples;
        wanted -= samples;
    }
}

bool StreamedMusic::decodeAhead() {
    ahead_.resize(kAheadSamples);
    auto* into = reinterpret_cast<char*>(ahead_.data());
    const std::size_t room = kAheadSamples * sizeof(std::int16_t);
    std::size_t filled = decoded_ ? readAhead(into, room) : 0;
    // The decoder gives less than is asked for at a time, so it is asked until the piece is full
    // or nothing comes.
    while (decoder_ && filled < room) {
        const long read = decoder_->read(into + filled, static_cast<int>(room - filled));
        if (read <= 0) {
            break;
        }
        filled += static_cast<std::size_t>(read);
    }
    // Cut to what really came, so the last piece may be short; only an empty one means the end.
    ahead_.resize(filled / sizeof(std::int16_t));
    played_ = 0;
    return !ahead_.empty();
}

std::size_t StreamedMusic::readAhead(char* into, std::size_t size) {
    std::size_t filled = 0;
    for (bool fromStart = false; filled < size;) {
        const std::size_t read = decoded_->read(readAt_, into + filled, size - filled);
        filled += read;
        readAt_ += read;
        if (read > 0) {
            // Something came since the last rewind, so another is allowed: a short loop may go
            // round several times in one piece. With 100000 bytes, the second piece takes the last
            // 34464 and then 31072 from the start.
            fromStart = false;
            continue;
        }
        // The end, or a fault: a loop begins again, unless nothing comes from its start either.
        if (!loop_ || fromStart) {
            break;
        }
        readAt_ = 0;
        fromStart = true;
    }
    return filled;
}

} // namespace qm
