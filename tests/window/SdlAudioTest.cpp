#include "platform/desktop/SdlAudio.h"
#include "support/VirtualScreen.h"

#include <gtest/gtest.h>

namespace qm::test {
namespace {

Bytes click() {
    return bytesOf(contentOf(QUILLMARK_SOURCE_DIR "/content/101_CommonUi/sounds/arrowsnd_2.ogg"));
}

TEST(SdlAudio, ALoopSoundsOnUntilItIsStopped) {
    constexpr std::size_t kSecond = 44100 * 4;
    const TempFolder folder;
    const std::filesystem::path output = folder.write("output", "");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);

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
