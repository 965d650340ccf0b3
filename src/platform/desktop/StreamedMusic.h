#pragma once

#include "platform/Bytes.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace qm {

/// A long sound, which is music, decoded as it plays, half a second ahead. The sound thread wakes every few hundredths
/// of a second for what it plays next; decoding only that much at each wake took half as much again as decoding the
/// same in larger pieces, which find the decoder's tables still in the cache.
class StreamedMusic {
public:
    /// Null when `ogg` does not decode. Music at another rate or in one channel is converted to `rate`, in two.
    static std::unique_ptr<StreamedMusic> open(Bytes ogg, bool loop, int rate);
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

    explicit StreamedMusic(std::unique_ptr<Decoder> decoder);
    /// Fills `ahead_` with what comes next; false once the music has ended.
    bool decodeAhead();

    std::unique_ptr<Decoder> decoder_;
    std::atomic<int> volume_ = 128;
    std::vector<std::int16_t> ahead_;
    std::size_t played_ = 0; ///< Of the samples in `ahead_`.
};

} // namespace qm
