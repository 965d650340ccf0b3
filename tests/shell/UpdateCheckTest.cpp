/*
 * Checks how one version string ranks against another, and what the game does with an announced
 * version: offer it, ignore it or pay a reward. A local HTTPS server plays the announcing side.
 * Every launch here first puts the wanted answer on that server and then starts the app afresh,
 * while the save file carries the pending offer from one launch to the next.
 */
#include "platform/App.h"
#include "shell/Version.h"
#include "support/GameTest.h"

namespace qm::test {
namespace {

TEST(Version, IsComparedPartByPartAsWholeNumbers) {
    // A missing or unreadable part counts as zero: 2.0 equals 2.0.0, 1.x.5 is read as 1.0.5 and
    // beats 1.0.4, and 1.5b is read as 1.0 and loses to 1.4. Leading zeros do not matter, and a
    // part too long for an integer still beats 5.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.2.10", "1.2.9", true}, {"1.9", "1.10", false},  {"2.0.0", "2.0", false},
        {"2.0.1", "2", true},      {"", "1.0", false},      {"1.x.5", "1.0.4", true},
        {"1.5b", "1.4", false},    {"1.007", "1.7", false}, {"1.99999999999999999999", "1.5", true},
    };
    for (const auto& [announced, installed, newer] : cases) {
        EXPECT_EQ(isNewerVersion(announced, installed), newer) << announced << " against " << installed;
    }
}

class UpdateCheckTest : public GameTest {
protected:
    UpdateCheckTest() { connectTo(server); }

    void launchWithDescriptor(std::string document) {
        // The answer has to be in place before the app starts, and the kill makes the boot a fresh
        // launch even when the app was already running.
        server.serve("/verxml/quillmarkHD.xml", std::move(document));
        kill();
        bootToTitle();
    }

    static std::string announcing(std::string_view version) {
        return "<versions><New id='" + std::string(version) + "'/></versions>";
    }

    LocalServer server{LocalServer::Scheme::Https};
};

TEST_F(UpdateCheckTest, ANewerVersionIsOfferedAndRewardedOnceWhenInstalled) {
    launchWithDescriptor(announcing("999.0"));
    EXPECT_THAT(server.requests(), testing::Contains(testing::MatchesRegex(R"(/verxml/quillmarkHD\.xml\?[0-9]+)")));
    // The save is marked by the offer itself, before the store button is tapped.
    play(R"(expect saved IsUpdateClicked true
            expect not visible rewardPanel
            tap goStoreBtn
            expect link air.com.BRK.QuillmarkHD
            tap updatepanel.closeBtn
            expect not visible updatepanel)");
    EXPECT_EQ(readSave().get("UpdateOfferVer").asText(), appDescriptor().version);

    // The same save as the player would have it after an update from 0.1, the version that was offered on.
    kill();
    seedSave({{"IsUpdateClicked", true}, {"UpdateOfferVer", "0.1"}});

    launchWithDescriptor(announcing(appDescriptor().version));
    play(R"(expect not visible updatepanel
            expect reads 50 coins
            tap rewardPanel.claim
            expect saved tcoin 50
            expect saved IsUpdateClicked false
            tap SaveMe
            tap ret
            expect not visible rewardPanel)");
}

TEST_F(UpdateCheckTest, AnAnnouncementThatComesAndGoesWithoutAnUpdatePaysNothing) {
    // A save from before the offers were dated is given the benefit of the doubt, once.
    seedSave({{"IsUpdateClicked", true}});
    launchWithDescriptor(announcing(appDescriptor().version));
    play("tap rewardPanel.claim\nexpect saved tcoin 50");
    for (int round = 0; round < 3; ++round) {
        launchWithDescriptor(announcing("99.0.0"));
        play("expect visible updatepanel\nexpect saved IsUpdateClicked true");
        // The offer just made was recorded with the running version, so seeing that same version
        // again is no update and the coins stay at 50.
        launchWithDescriptor(announcing(appDescriptor().version));
        play("expect not visible updatepanel\nexpect not visible rewardPanel\nexpect saved tcoin 50");
    }
}

TEST_F(UpdateCheckTest, AnAnswerThatIsBrokenOrUntrustedChangesNothing) {
    // With a reward pending, an answer that was wrongly accepted would show up as a panel or as a
    // cleared flag.
    seedSave({{"IsUpdateClicked", true}});
    const auto expectNothing = [this] {
        play("expect not visible updatepanel\n expect not visible rewardPanel\n expect saved IsUpdateClicked true");
    };
    launchWithDescriptor("<versions><New id='999'>");
    expectNothing();
    // Without the CA file the server's self-signed certificate is not accepted, so even a
    // well-formed offer must be dropped.
    options.settings.caFile.clear();
    launchWithDescriptor(announcing("999"));
    expectNothing();
}

} // namespace
} // namespace qm::test
