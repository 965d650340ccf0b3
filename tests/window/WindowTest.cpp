/*
 * Starts the built programs as processes of their own and judges them from outside. One test
 * watches the game's pictures on a virtual screen until its save file appears, then asks it to
 * end; the others go by exit status, output and errors of the game and the driver.
 */
#include "support/VirtualScreen.h"

#include <gmock/gmock.h>

#include <set>

namespace qm::test {
namespace {

using testing::HasSubstr;

TEST(Window, ShowsTheLogoPlayingAndEndsCleanlyWhenAsked) {
    const VirtualScreen screen;
    const TempFolder home;
    Process game(screen.game(home.path()));

    // The main save is made when the logo has ended, so every picture seen before it is the logo's.
    std::set<std::vector<std::uint32_t>> pictures;
    EXPECT_TRUE(eventually([&] {
        // The picture is taken before the file is looked for; the other way round, one from after
        // the logo could be kept.
        std::vector<std::uint32_t> picture = screen.look();
        const bool logoEnded = exists(home / ".local/share/quillmark/QuillmarkHD.conf");
        if (!logoEnded) {
            pictures.insert(std::move(picture));
        }
        return logoEnded;
    }));
    const auto showsBrass = [](const std::vector<std::uint32_t>& picture) {
        // Compares the bits above the lower 16, red, with the lowest byte, blue: 0xc09040 counts,
        // as 192 > 64 + 80, while the grey 0x808080 does not.
        const auto brass = [](std::uint32_t pixel) { return pixel >> 16 > (pixel & 0xff) + 0x50; };
        return std::ranges::count_if(picture, brass) > 20;
    };
    // The set holds each picture once, so three of them means the logo moved.
    EXPECT_GE(std::ranges::count_if(pictures, showsBrass), 3);

    const Exit exit = game.terminate();
    EXPECT_EQ(exit.status, 0) << exit.errors;
    EXPECT_THAT(exit.errors, testing::Not(HasSubstr("script error")));
}

TEST(Programs, AnswerHelpAndVersionAndRefuseABadFlagOrSettingsFileInOneLine) {
    const TempFolder home;
    // This path serves twice: the game finds the file through XDG_CONFIG_HOME, the driver is given
    // it by --settings.
    const std::string bad = home.write("quillmark/settings.toml", "asset_server = 7");
    const std::string game = builtProgram("quillmark");
    const std::string driver = builtProgram("quillmark-drive");
    EXPECT_THAT(run({{game, "--help"}}).output, HasSubstr("--settings"));
    EXPECT_THAT(run({{game, "--version"}}).output, testing::MatchesRegex("quillmark [0-9.]+\n"));

    const std::pair<Launch, const char*> refusals[] = {
        {{{game, "--fullspeed"}}, "--fullspeed"},
        {{{game, "--settings", home / "missing.toml"}}, "missing.toml"},
        {{.arguments = {game}, .environment = {"XDG_CONFIG_HOME=" + home.path().string()}}, "asset_server"},
        {{{driver}}, "--home"},
        {{{driver, "--home", home.path(), "--clock", "noon"}}, "--clock"},
        {{{driver, "--home", home.path(), "--settings", bad}}, "asset_server"},
    };
    for (const auto& [launch, complaint] : refusals) {
        const Exit exit = run(launch);
        EXPECT_EQ(exit.status, 1) << complaint;
        EXPECT_THAT(exit.errors, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(exit.errors, '\n'), 1) << exit.errors;
    }
}

TEST(Programs, TheDriverAnswersEachLineWithOne) {
    const TempFolder home;
    const Exit exit = run({.arguments = {builtProgram("quillmark-drive"), "--home", home.path()},
                           .input = "state\ndance\nshot " + (home / "logo.png").string() + "\n"});
    EXPECT_EQ(exit.status, 0) << exit.errors;
    // The expression has to match the whole output, so a further line would fail; the refused
    // "dance" must not keep the shot after it from being answered.
    EXPECT_THAT(exit.output, testing::MatchesRegex("[^\n]*\"screen\":\"brklogo\"[^\n]*\n"
                                                   "[^\n]*\"ok\":false[^\n]*\n"
                                                   "[^\n]*\"ok\":true[^\n]*\n"));
    EXPECT_THAT(contentOf(home / "logo.png"), testing::StartsWith("\x89PNG"));
}

} // namespace
} // namespace qm::test
