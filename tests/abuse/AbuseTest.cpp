/*
 * Lets random players loose on the game and checks that the watching itself works. The seeded runs
 * must end without a throw, and two tests spoil a save or lock the input on purpose and expect a
 * finding. The kept scripts are replayed to show that they no longer raise one.
 */
#include "abuse/player/RandomPlayer.h"
#include "platform/system/DiskFiles.h"
#include "runtime/Stage.h"
#include "runtime/amf/Amf3.h"
#include "support/Scripts.h"

#include <gmock/gmock.h>

namespace qm::test {
namespace {

const std::filesystem::path kKeptFindings = QUILLMARK_SOURCE_DIR "/tests/abuse/findings";

class Seed : public testing::TestWithParam<int> {};

TEST_P(Seed, BreaksNothingAndLeavesItsLevelToBeFinished) {
    const std::filesystem::path folder = QUILLMARK_BUILD_DIR "/findings";
    const std::filesystem::path script = folder / (numberedKey("test-", GetParam()) + ".drive");
    create_directories(folder);
    // A throw leaves the test at once, so the script stays in the folder for a replay; only a run
    // that ends well removes it.
    ASSERT_NO_THROW(RandomPlayer(GetParam(), script).play(600)) << "The way there is in " << script;
    remove(script);
}

// The menus and each level, twice, and every kind of player.
INSTANTIATE_TEST_SUITE_P(Abuse, Seed, testing::Values(0, 1, 6, 7, 9, 10, 12, 15), testing::PrintToStringParamName());

TEST(Abuse, NoticesASpoiltSave) {
    const Record finished{{"Game45", true}};
    const std::pair<std::string, const char*> cases[] = {
        {"", "does not decode"},
        {amf3::encode({{"tcoin", -1}}), "negative"},
        {amf3::encode({{"tcoin", 450}, {"completed", finished}}), "forgotten"},
    };
    for (const auto& [save, complaint] : cases) {
        Outing outing(Player::Veteran, 1);
        // Runs the game once before the file is spoilt, so that the next step is the one that
        // meets the bad content.
        outing.play("wait 0");
        writeContent(outing.driver().files().places().storage / "QuillmarkHD.conf", save);
        EXPECT_THAT([&] { outing.play("wait 0"); }, testing::ThrowsMessage<Finding>(testing::HasSubstr(complaint)));
    }
}

TEST(Abuse, NoticesInputThatIsLockedForGood) {
    Outing outing(Player::Seasoned, 1);
    outing.play(launchInto(2));
    outing.play("tap playbtn1");
    outing.driver().clip("gameMc").setInput(false);
    outing.play("wait 15000");
    // Two waits must pass without complaint; only the third is expected to throw.
    outing.play("wait 15000");
    EXPECT_THROW(outing.play("wait 15000"), Finding);
}

TEST(Abuse, WhatItFoundStaysMended) {
    for (const std::string& name : scriptsIn(kKeptFindings)) {
        EXPECT_NO_THROW(Outing::replay(contentOf(kKeptFindings / (name + ".drive")))) << name;
    }
}

} // namespace
} // namespace qm::test
