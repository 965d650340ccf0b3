/*
 * Runs the shell commands of the publishing guide in a temporary folder and then starts the game
 * on what they made, with the site folder on the test server and the settings file as its options.
 */
#include "outreach/OutreachTest.h"
#include "support/Process.h"

#include <sstream>

namespace qm::test {
namespace {

/// The lines of a document's `sh` blocks.
std::string commandsIn(const std::string& document) {
    std::istringstream lines(document);
    std::string commands;
    bool inBlock = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("```")) {
            // A fence line is itself never collected. Only one that reads exactly as the sh opener
            // starts a block; a closing fence or another language ends it.
            inBlock = line == "```sh";
        } else if (inBlock) {
            commands += line + '\n';
        }
    }
    return commands;
}

using Publishing = OutreachTest;

TEST_F(Publishing, TheGuidesCommandsPutThePromotionAndTheNewsBeforeThePlayer) {
    const TempFolder desk;
    // With -eu the shell stops at the first failing command or unset variable, and the status
    // check reports it.
    const Exit guide = run({
        .arguments = {"/bin/sh", "-euc",
                      "cd \"$DESK\"\n" + commandsIn(contentOf(QUILLMARK_SOURCE_DIR "/docs/publishing.md"))},
        .environment = {"DESK=" + desk.path().string(), "SOURCE=" QUILLMARK_SOURCE_DIR, "BUILD=" QUILLMARK_BUILD_DIR,
                        "SERVER=" + server.address()},
    });
    ASSERT_EQ(guide.status, 0) << guide.errors;
    server.serveFolder(desk / "site");
    const Result<Settings> settings = loadSettings(desk / "settings.toml");
    ASSERT_TRUE(settings) << settings.error();
    options.settings = *settings;

    seedSave();
    until("screen preloader");
    // The link must end with the text on the poster, which holds whichever slot was drawn.
    const std::string poster = text("newRelease.txt2");
    EXPECT_THAT(confirmed("newRelease"), testing::ElementsAre(testing::EndsWith(poster)));
    bootToTitle();
    play("expect visible is_new\ntap get_news\nwait 0");
    EXPECT_THAT(confirmed("play_1"), testing::ElementsAre(testing::EndsWith("Emberline")));
}

} // namespace
} // namespace qm::test
