#pragma once

#include "platform/Bytes.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace qm {

/// Music decoded once, whole, into a file of its own that no folder lists and that goes with the last one to read it.
/// Read back as it plays, it costs the sound thread next to nothing, where decoding it as it played took about a fifth
/// of a percent of a core for as long as it was heard; and none of it is held in memory.
class DecodedMusic {
public:
    /// In 16-bit samples at `rate`, in two channels. Null where `folder` takes no such file or nothing decodes.
    static std::shared_ptr<const DecodedMusic> decode(ByteView ogg, int rate, const std::filesystem::path& folder);
    ~DecodedMusic();
    DecodedMusic(const DecodedMusic&) = delete;
    DecodedMusic& operator=(const DecodedMusic&) = delete;

    /// Up to `size` bytes from `offset` on: fewer at the end, none past it or on a fault.
    std::size_t read(std::size_t offset, char* into, std::size_t size) const;

private:
    explicit DecodedMusic(int file) : file_(file) {}

    int file_;
};

/// A long sound, which is music, played half a second ahead: read back from its decoded file, or decoded as it plays.
/// The sound thread wakes every few hundredths of a second for what it plays next; decoding only that much at each
/// wake took half as much again as decoding the same in larger pieces, which find the decoder's tables still in the
/// cache.
class StreamedMusic {
public:
    /// Null when `ogg` does not decode. Music at another rate or in one channel is converted to `rate`, in two.
    static std::unique_ptr<StreamedMusic> open(Bytes ogg, bool loop, int rate);
    /// Reads `decoded` as it plays.
    static std::unique_ptr<StreamedMusic> play(std::shared_ptr<const DecodedMusic> decoded, bool loop);
    ~StreamedMusic();
    StreamedMusic(const StreamedMusic&) = delete;
    StreamedMusic& operator=(const StreamedMusic&) = delete;

    /// On any thread: from 0 to SDL's loudest, 128.
    void setVolume(int volume) { volume_ = volume; }

    /// On the sound thread: mixes the next `length` bytes of the music into `stream`, which holds 16-bit samples in
    /// two channels. Nothing once it has ended.
    void mixInto(std::uint8_t* stream, int length);

private:
    class Decoder;
    friend class DecodedMusic;

    StreamedMusic(std::unique_ptr<Decoder> decoder, std::shared_ptr<const DecodedMusic> decoded, bool loop);
    /// Fills `ahead_` with what comes next; false once the music has ended.
    bool decodeAhead();
    /// Up to `size` bytes of what comes next in the decoded file, going round again if it loops.
    std::size_t readAhead(char* into, std::size_t size);

    std::unique_ptr<Decoder> decoder_;            ///< Or:
    std::shared_ptr<const DecodedMusic> decoded_; ///< Read from `readAt_` on.
    std::size_t readAt_ = 0;
    bool loop_ = false;
    std::atomic<int> volume_ = 128;
    std::vector<std::int16_t> ahead_;
    std::size_t played_ = 0; ///< Of the samples in `ahead_`.
};

} // namespace qm
