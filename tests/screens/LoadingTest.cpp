/*
 * Checks how a level gets from its bundle to the stage and what the player sees when it does not.
 * Levels 2 and 3 come from packaged files, while 4 and 11 are downloaded from a local server whose
 * replies a test can replace, and a download must be signed for its own level. Failures end on one
 * display that offers a retry and a way home, so the bad cases differ in the reply and in the
 * reason written to standard error. The animation and the notice of a weak connection follow the
 * driver's clock.
 */
#include "runtime/bundle/BundleLimits.h"
#include "runtime/bundle/format/Zip.h"
#include "support/SampleLevelTest.h"

#include <thread>

namespace qm {
namespace {

using test::LocalServer;
using test::Reply;
using testing::HasSubstr;

class Loading : public test::SampleLevelTest {
protected:
    // Finishing 1 to 3 opens level 4, the one most tests here download.
    Loading() { seedPlayer({1, 2, 3}, {{"tcoin", 40}}); }

    /// Runs `attempt`, which must end on the failure display and say why.
    void expectFailure(const std::function<void()>& attempt, const std::string& reason) {
        // The capture starts before the attempt and ends once the display shows. Captures cannot
        // be nested, so an attempt must not start one itself.
        testing::internal::CaptureStderr();
        attempt();
        until("visible failmsg");
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(reason));
        play("expect level null\nexpect tappable refresBtn\nexpect tappable homebtn\nexpect fits");
    }

    static std::string sampleForAnotherContract() {
        ZipEntries entries = unzip(sample(), kMaxBundleBytes);
        std::string& manifest = entries.at("manifest.json");
        const std::string_view key = R"("contract":)";
        // The 9 goes in front of the number that follows the colon, so 12 would read 912. The
        // caller signs the result afterwards, which leaves the contract as the only thing wrong
        // with it.
        manifest.insert(manifest.find(key) + key.size(), "9");
        return zip(entries);
    }
};

TEST_F(Loading, APackagedLevelWaitsForTheAnimationAndADownloadIsFetchedEveryTime) {
    bootToTitle();
    chooseLevel(3);
    // The animation still holds the level back at 2300 ms, and at 2450 ms the level is there.
    play("wait 2300\nexpect visible OffLoader\nexpect level null\nwait 150\nexpect level.number 3\ntap toMap");
    EXPECT_EQ(server.requestsFor(serverPath(3)), 0);

    for (int visit = 1; visit <= 2; ++visit) {
        openLevel(4);
        // The wait goes past the thirty seconds after which a slow download brings the weak
        // notice, so a finished download must have called it off.
        play("expect text gameMc.coins 40\nwait 31000\nexpect not visible weak\ntap toMap");
        // The request count equals the visit number, so the second visit did not use a stored
        // copy.
        EXPECT_EQ(server.requestsFor(serverPath(4)), visit);
    }
}

TEST_F(Loading, EveryBadDownloadEndsOnTheFailureDisplayAndCanBeRetried) {
    const std::string good = signedSample(4);
    // The first three break the transfer. The next three arrive whole but fail on the signature:
    // none at all, one made for level 5, and one by a publisher other than the test's own. The
    // last two are properly signed, so they get as far as the checks of contract and content.
    const std::pair<Reply, const char*> cases[] = {
        {{.body = good, .status = 404}, "404"},
        {{.body = good, .ending = Reply::Ending::CutOff}, "Kestrel_4"},
        {{.body = std::string(1 << 20, 'x'), .ending = Reply::Ending::Endless}, "Kestrel_4"},
        {{.body = sample()}, "sign"},
        {{.body = signedSample(5)}, "sign"},
        {{.body = test::Publisher().sign("Kestrel_4", sample())}, "sign"},
        {{.body = publisher.sign("Kestrel_4", sampleForAnotherContract())}, "contract"},
        {{.body = publisher.sign("Kestrel_4", test::contentOf(QUILLMARK_BUILD_DIR "/bundles/BG_panel.qmb"))},
         "no level"},
    };
    bootToTitle();
    openLevel(4);
    // Seven seconds are played first; the last line of the test finds them again, so no failure in
    // between touched the saved game.
    play("wait 7000\ntap toMap");

    for (const auto& [reply, reason] : cases) {
        server.reply(serverPath(4), reply);
        // The first case starts from the map. Each later one finds the failure display of the case
        // before it and uses the retry.
        expectFailure([this] { screen() == "game page" ? tap("refresBtn") : chooseLevel(4); }, reason);
    }
    publish(4);
    play("tap refresBtn\nuntil level.scene main1\nexpect not visible failmsg\nexpect level.record.timeCount 7");
}

TEST_F(Loading, ALevelSignedAtALowerVersionThanOneAlreadyPlayedIsRefused) {
    const auto serveAt = [this](SignedVersion version) {
        server.serve(serverPath(4), publisher.sign(bundleName(4), sample(), version));
    };
    serveAt(2);
    bootToTitle();
    chooseLevel(4);
    play("until level.scene main1\ntap toMap\nexpect saved SignedVersions.Kestrel_4 2");

    // The restart shows that the accepted version is kept in the save and not just in memory.
    kill();
    bootToTitle();
    serveAt(1);
    expectFailure([this] { chooseLevel(4); }, "Kestrel_4 is refused: it is version 1, and version 2 was taken before");
    // The same version is accepted again, so only a lower one is refused. Version 3 then raises
    // the saved mark.
    serveAt(2);
    play("tap refresBtn\nuntil level.scene main1\ntap toMap");
    serveAt(3);
    chooseLevel(4);
    play("until level.scene main1\nexpect saved SignedVersions.Kestrel_4 3");
}

TEST_F(Loading, AnUnreachableOrUntrustedServerFailsAndHomeReturnsToTheChapter) {
    LocalServer untrusted(LocalServer::Scheme::Https);
    // The level is properly signed, so this failure must come from the connection and not from the
    // content.
    untrusted.serve(serverPath(11), signedSample(11));
    for (const std::string& address : {LocalServer::refusingAddress(), untrusted.address()}) {
        // The address is set before the boot, and the kill at the end of each round lets the next
        // boot take up the other one.
        options.settings.assetServer = address;
        bootToTitle();
        expectFailure([this] { chooseLevel(11); }, "Kestrel_11");
        play("wait 31000\nexpect not visible weak\ntap homebtn\nexpect tappable a11\nexpect saved G_count 3");
        kill();
    }
}

TEST_F(Loading, AStalledDownloadShowsItsProgressAndThenTheWeakConnectionAndCanBeLeft) {
    server.reply(serverPath(4), {.body = std::string(200'000, 'x'), .ending = Reply::Ending::Stalled});
    bootToTitle();
    chooseLevel(4);
    // The notice is due at 29900 + 100 = 30000 ms, and the step before it shows that it does not
    // come early.
    play("wait 29900\nexpect frame OnLoader 50\nexpect not visible weak\nwait 100\nexpect visible weak\nexpect fits");
    play("tap mapbtn\nexpect tappable a4\nexpect not visible weak");
}

TEST_F(Loading, ADownloadThatBringsTooLittleForTooLongFailsAndIsRetried) {
    // This limit runs in real time, so one second keeps the test short.
    options.stalledTransfer = std::chrono::seconds(1);
    bootToTitle();
    for (const Reply::Ending ending : {Reply::Ending::Silent, Reply::Ending::Trickle}) {
        server.reply(serverPath(4), {.body = signedSample(4), .ending = ending});
        expectFailure([this] { screen() == "game page" ? tap("refresBtn") : chooseLevel(4); }, "bytes a second");
        play("expect not tappable mapbtn");
    }
    // One request came from the map and one from the retry, so the game did not retry by itself.
    EXPECT_EQ(server.requestsFor(serverPath(4)), 2);
    play("tap homebtn\nexpect tappable a4");
}

TEST_F(Loading, ADownloadThatGivesUpNoLongerTellsOfAWeakConnection) {
    // Longer than the driver waits for a request, so that the clock reaches the weak connection first; then the
    // transfer gives up in real time.
    options.stalledTransfer = std::chrono::seconds(6);
    server.reply(serverPath(4), {.body = signedSample(4), .ending = Reply::Ending::Silent});
    bootToTitle();
    expectFailure(
        [this] {
            chooseLevel(4);
            play("wait 31000\nexpect visible weak");
            // This lets two of the six real seconds pass without moving the driver's clock.
            std::this_thread::sleep_for(std::chrono::seconds(2));
        },
        "bytes a second");
    play("expect not visible weak");
}

TEST_F(Loading, APackagedLevelCanBeLeftWhileItsAnimationPlays) {
    bootToTitle();
    chooseLevel(3);
    // The player leaves after one second. The animation would have ended within the next three, so
    // they show that the level does not start behind the player's back.
    play("wait 1000\ntap mapbtn\nwait 3000\nexpect level null\nexpect tappable a3");
    chooseLevel(3);
    play("until level.scene main1\nexpect not tappable mapbtn");
}

TEST_F(Loading, AfterAFailureTheRetryWaitsWithoutTellingOfAWeakConnection) {
    bootToTitle();
    // Nothing has been published for level 4 here, so the first attempt fails.
    chooseLevel(4);
    until("visible failmsg");
    server.reply(serverPath(4), {.body = std::string(200'000, 'x'), .ending = Reply::Ending::Stalled});
    play("tap refresBtn\nwait 31000\nexpect frame OnLoader 50\nexpect not visible weak");
}

TEST_F(Loading, ADamagedPackagedLevelIsReadAgainByTheRetry) {
    packaged.write("Kestrel_2.qmb", "damaged");
    bootToTitle();
    expectFailure([this] { chooseLevel(2); }, "Kestrel_2");
    // The fault lies in the file, so the text must not blame the connection.
    play("expect not reads connection");
    packaged.write("Kestrel_2.qmb", sample());
    // The retry skips the animation: the level is there without any time passing on the clock.
    play("tap refresBtn\nwait 0\nexpect level.number 2\nexpect not visible failmsg");
}

} // namespace
} // namespace qm
