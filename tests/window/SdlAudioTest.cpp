#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/StreamedMusic.h"
#include "support/VirtualScreen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace qm::test {
namespace {

Bytes click() {
    return bytesOf(contentOf(QUILLMARK_SOURCE_DIR "/content/101_CommonUi/sounds/arrowsnd_2.ogg"));
}

/// Long enough to be decoded as it plays.
Bytes music() {
    return bytesOf(contentOf(QUILLMARK_SOURCE_DIR "/content/101_CommonUi/sounds/soundBg_2.ogg"));
}

/// Of what the mixer writes: the rate of the game's sounds, two channels of 16 bits.
constexpr std::size_t kSecond = 32000 * 4;

/// Has the mixer write what it plays to a file, faster than it would be heard.
std::filesystem::path mixIntoFile(const TempFolder& folder) {
    const std::filesystem::path output = folder.write("output", "");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
    return output;
}

/// The loudest of the 16-bit samples from byte `from` on.
int loudestFrom(const std::string& samples, std::size_t from) {
    int loudest = 0;
    for (std::size_t at = from & ~std::size_t{1}; at + 1 < samples.size(); at += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, samples.data() + at, 2);
        loudest = std::max(loudest, std::abs(int{sample}));
    }
    return loudest;
}

TEST(SdlAudio, ALoopSoundsOnUntilItIsStopped) {
    const TempFolder folder;
    const std::filesystem::path output = mixIntoFile(folder);

    SdlAudio audio;
    audio.play("damaged", bytesOf("OggS and no more"), {});
    const Channel loop = audio.play("click", click(), {.volume = 0.5, .loop = true});
    const auto heard = [&] { return contentOf(output); };
    EXPECT_TRUE(eventually([&] {
        const std::string samples = heard();
        return samples.find_last_not_of('\0') - samples.find_first_not_of('\0') > 3 * kSecond;
    }));
    audio.stop(loop);
    EXPECT_TRUE(eventually([&] { return heard().ends_with(std::string(2 * kSecond, '\0')); }));
}

TEST(SdlAudio, AChannelsVolumeCanBeTurnedDownAndStoppingAllSilencesEveryOne) {
    const TempFolder folder;
    const std::filesystem::path output = mixIntoFile(folder);
    const auto heard = [&] { return contentOf(output); };
    // The loudest sample of the last second, once two more seconds have been played.
    const auto loudestLater = [&] {
        const std::size_t from = heard().size();
        EXPECT_TRUE(eventually([&] { return heard().size() > from + 2 * kSecond; }));
        const std::string samples = heard();
        return loudestFrom(samples, samples.size() - kSecond);
    };

    SdlAudio audio(folder / "scratch");
    for (const auto& [name, sound] : {std::pair{"click", click()}, std::pair{"music", music()}}) {
        SCOPED_TRACE(name);
        const Channel loop = audio.play(name, sound, {.loop = true});
        // Music is first decoded whole, while the mixer goes on faster than it would be heard.
        ASSERT_TRUE(eventually([&] { return loudestLater() > 1000; }));
        const int full = loudestLater();

        audio.setVolume(loop, 0.25);
        EXPECT_NEAR(loudestLater(), full / 4, full / 10);
        audio.stop(loop);
        EXPECT_EQ(loudestLater(), 0);
    }

    // Music and a sound at once, both stopped together.
    audio.play("click", click(), {.loop = true});
    audio.play("music", music(), {.loop = true});
    ASSERT_GT(loudestLater(), 1000);
    audio.stopAll();
    EXPECT_EQ(loudestLater(), 0);
}

/// A second of a tone in one channel at 22,050 a second, as music that a level of someone else's might bring.
Bytes monoTone() {
    return bytesOf(contentOf(QUILLMARK_SOURCE_DIR "/tests/window/sounds/tone-22050-mono.ogg"));
}

/// The first `seconds` that the music mixes, at full volume into silence.
std::vector<std::int16_t> mixedOf(StreamedMusic& music, double seconds) {
    std::vector<std::int16_t> mixed(static_cast<std::size_t>(seconds * 32000) * 2);
    // The mixer asks for a little at a time.
    for (std::size_t at = 0; at < mixed.size(); at += 4096) {
        const std::size_t samples = std::min<std::size_t>(4096, mixed.size() - at);
        music.mixInto(reinterpret_cast<std::uint8_t*>(mixed.data() + at), int(samples * 2));
    }
    return mixed;
}

/// How many of the first `seconds` that the music mixes at 32,000 a second in two channels are heard.
double heardOf(StreamedMusic& music, double seconds) {
    const std::vector<std::int16_t> mixed = mixedOf(music, seconds);
    const auto last = std::find_if(mixed.rbegin(), mixed.rend(), [](std::int16_t sample) { return sample != 0; });
    EXPECT_GT(*std::max_element(mixed.begin(), mixed.end()), 8000);
    return double(mixed.rend() - last) / 2 / 32000;
}

TEST(SdlAudio, MusicAtAnotherRateInOneChannelPlaysForAsLongAndGoesRoundWhenItLoops) {
    const TempFolder folder;
    using Open = std::function<std::unique_ptr<StreamedMusic>(bool loop)>;
    for (const auto& [how, open] : {
             std::pair<const char*, Open>{"decoded as it plays",
                                          [](bool loop) { return StreamedMusic::open(monoTone(), loop, 32000); }},
             std::pair<const char*, Open>{"decoded whole first",
                                          [&](bool loop) {
                                              return StreamedMusic::play(
                                                  DecodedMusic::decode(monoTone(), 32000, folder.path()), loop);
                                          }},
         }) {
        SCOPED_TRACE(how);
        const std::unique_ptr<StreamedMusic> once = open(false);
        ASSERT_TRUE(once);
        EXPECT_NEAR(heardOf(*once, 3), 1.0, 0.02);

        const std::unique_ptr<StreamedMusic> loop = open(true);
        ASSERT_TRUE(loop);
        EXPECT_NEAR(heardOf(*loop, 3.5), 3.5, 0.001);
    }

    EXPECT_FALSE(StreamedMusic::open(bytesOf("OggS and no more"), true, 32000));
    EXPECT_FALSE(DecodedMusic::decode(bytesOf("OggS and no more"), 32000, folder.path()));
}

TEST(SdlAudio, MusicDecodedWholeIntoAnUnlistedFileIsHeardAsWhenDecodedAsItPlaysAcrossItsLoop) {
    const TempFolder folder;
    const std::shared_ptr<const DecodedMusic> decoded = DecodedMusic::decode(music(), 32000, folder / "scratch");
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(std::filesystem::is_empty(folder / "scratch"));

    // The game's tune lasts 80 s.
    const std::vector<std::int16_t> asItPlays = mixedOf(*StreamedMusic::open(music(), true, 32000), 82);
    const std::vector<std::int16_t> fromTheFile = mixedOf(*StreamedMusic::play(decoded, true), 82);
    EXPECT_GT(*std::max_element(asItPlays.begin() + 81 * 64000, asItPlays.end()), 1000);
    EXPECT_TRUE(asItPlays == fromTheFile);

    // Where no such file can be made, the mixer decodes as it plays.
    EXPECT_FALSE(DecodedMusic::decode(music(), 32000, folder.write("a file", "") / "below"));
}

TEST(SdlAudio, WithoutADeviceThereIsOnlySilence) {
    setenv("SDL_AUDIODRIVER", "none at all", 1);
    SdlAudio audio;
    const Channel channel = audio.play("click", click(), {});
    audio.setVolume(channel, 0.5);
    audio.stop(channel);
    audio.stopAll();
}

} // namespace
} // namespace qm::test
