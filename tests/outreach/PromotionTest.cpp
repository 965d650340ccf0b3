/*
 * Runs the start-up screens against a test server and checks which promotion they show. The
 * descriptor carries a change number, four links and four identifiers; the game draws one slot,
 * shows that frame of a downloaded poster bundle and keeps the bundle for later launches. A bad
 * descriptor, a bad bundle or a failed write brings up a placeholder with a link of its own
 * instead. Tests that depend on the drawn slot or on a fresh download count reseed the save, while
 * the others carry it over from launch to launch.
 */
#include "outreach/OutreachTest.h"
#include "platform/system/DiskFiles.h"

namespace qm::test {
namespace {

const std::string kName = "NewlyReleased-Land";
const std::string kBundle = "/promotion_assets/assets/" + kName + ".qmb";
const std::string kDescriptor = "/promotion_assets/assets/NewReleaseAlert.xml";

class NewRelease : public OutreachTest {
protected:
    // Only the bundle is served here; each test supplies the descriptor that suits it before it
    // launches.
    NewRelease() { server.serve(kBundle, publisher.sign(kName, example(kName))); }

    /// Slot n links to `link` followed by n. `ownSlots` has the digits of the slots that promote this very game.
    static std::string descriptor(const std::string& change, const std::string& ownSlots = "",
                                  const std::string& link = "https://games.example/") {
        std::string links;
        std::string identifiers;
        for (const char slot : {'1', '2', '3', '4'}) {
            const std::string attribute = std::string(" id") + slot + "='";
            links += attribute + link + slot + "'";
            // With ownSlots "24", slots 2 and 4 get this game's identifier and slots 1 and 3 get
            // "other".
            identifiers += attribute + (ownSlots.find(slot) == ownSlots.npos ? "other'" : "air.com.BRK.QuillmarkHD'");
        }
        return "<any><Changed id='" + change + "'/><NewLink" + links + "/><PromoID" + identifiers + "/></any>";
    }

    void launch() {
        restart();
        until("screen preloader");
    }

    /// A launch that draws the same slot each time.
    void launchAfresh() {
        kill();
        seedSave();
        launch();
    }

    void expectPlaceholder() {
        play("expect visible NewDummy\nexpect not visible newRelease");
        // The placeholder shares newReleaseButton with the poster, so the link that opens tells
        // which of the two is in force.
        EXPECT_EQ(confirmed("newReleaseButton"), Opened{options.settings.fallbackPromotion});
    }
};

TEST_F(NewRelease, ShowsTheSlotsPosterAndAsksBeforeOpeningItsPage) {
    server.serve(kDescriptor, descriptor("1"));
    seedSave();
    play("until screen declaration\nwait 100\nexpect not visible newRelease\nexpect not visible newReleaseButton");
    until("screen ganalytics");
    // The poster's frame number is the drawn slot, and descriptor() ends each link with its slot:
    // frame 3 goes with the link that ends in 3.
    const int slot = frame("newRelease");
    const Opened page{"https://games.example/" + std::to_string(slot)};
    EXPECT_EQ(readSave().get("LastClickProm").asInt(), slot);
    // The start-up's frames, which follow one another by themselves, leave the question open.
    play("tap newRelease\nuntil screen admob\nexpect visible ConfirmMc\ntap ConfirmMc.No_btn");
    // The question was just declined. The poster must ask again, and confirmed() would also notice
    // a link that the refusal had opened.
    EXPECT_EQ(confirmed("newRelease"), page);

    bootToTitle();
    play("expect not visible newRelease\ntap homebtn\nexpect screen preloader\nexpect fits");
    // Coming back to the preloader within the same run shows the slot already drawn and does not
    // draw anew.
    EXPECT_EQ(frame("newRelease"), slot);
    EXPECT_EQ(confirmed("newReleaseButton"), page);
}

TEST_F(NewRelease, IsDownloadedAgainOnlyWhenTheChangeNumberGrows) {
    // The counts are running totals. "10" adds a download after "9" because it is greater as a
    // number, though smaller as text. "4 or so" adds none even though CurChange holds "3" by then.
    const std::pair<std::string, int> downloadsAfter[] = {{"9", 1}, {"9", 1}, {"10", 2}, {"3", 2}, {"4 or so", 2}};
    for (const auto& [change, downloads] : downloadsAfter) {
        SCOPED_TRACE(change);
        server.serve(kDescriptor, descriptor(change));
        launch();
        play("expect visible newRelease");
        // The descriptor's text is saved even when nothing is downloaded, as with "3" after "10".
        EXPECT_EQ(readSave().get("CurChange").asText(), change);
        EXPECT_EQ(server.requestsFor(kBundle), downloads);
    }
    play("expect saved BlockPromotion false\nexpect saved PromoCount 1");
}

TEST_F(NewRelease, PassesOverASlotThatPromotesThisGameButOnlyOnce) {
    server.serve(kDescriptor, descriptor("1"));
    launchAfresh();
    const int drawn = frame("newRelease");
    // The game steps to the slot below, and from slot 1 to slot 2: a drawn 3 gives 2.
    const std::string neighbour = std::to_string(drawn == 1 ? 2 : drawn - 1);

    server.serve(kDescriptor, descriptor("1", std::to_string(drawn)));
    // This relies on the same draw as before; with another slot drawn, the marked one would not be
    // met.
    launchAfresh();
    play("expect frame newRelease " + neighbour + "\nexpect saved LastClickProm " + neighbour);
    EXPECT_EQ(confirmed("newRelease"), Opened{"https://games.example/" + neighbour});

    // If 3 was drawn, slots 3 and 2 are now both this game's own. Slots 1 and 4 promote others,
    // yet the game steps only once and then falls back to the placeholder.
    server.serve(kDescriptor, descriptor("1", std::to_string(drawn) + neighbour));
    launchAfresh();
    expectPlaceholder();
}

TEST_F(NewRelease, OpensNoLinkThatIsNotAWebPage) {
    server.serve(kDescriptor, descriptor("1", "", "mailto:thief@games.example?subject="));
    launch();
    // The dialog still comes up, as confirmed() requires, but yes opens nothing.
    EXPECT_EQ(confirmed("newRelease"), Opened{});
}

TEST_F(NewRelease, ABadDescriptorLeavesThePlaceholder) {
    for (const auto& [what, reply] : badDescriptors(descriptor("7"))) {
        SCOPED_TRACE(what);
        server.reply(kDescriptor, reply);
        launch();
        expectPlaceholder();
        // A saved 7 would make a later good descriptor with the number 7 look unchanged.
        play("away\nexpect not saved CurChange 7");
    }
    EXPECT_EQ(server.requestsFor(kBundle), 0);
}

TEST_F(NewRelease, ADownloadThatCannotBeKeptIsFetchedAgainAtTheNextLaunch) {
    server.serve(kDescriptor, descriptor("2"));
    for (const WriteStep failing : {WriteStep::Write, WriteStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(failing));
        kill();
        seedSave();
        // Only the bundle's own file fails, and only at the step of this round, so other files are
        // written as usual.
        driver().files().failWhen([failing](const std::filesystem::path& file, WriteStep step) {
            return file.filename() == kName + ".qmb" && step == failing;
        });
        // The start goes on from here without launch(), whose restart() would come between setting
        // the failure and the download.
        until("screen preloader");
        expectPlaceholder();
        // Neither the bundle nor a piece of it is left behind.
        for (const auto& entry : std::filesystem::directory_iterator(storage(""))) {
            EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr(kName)));
        }
    }
    launch();
    play("expect visible newRelease");
    // Each of the two failed rounds made one request, and the launch after them made the third.
    EXPECT_EQ(server.requestsFor(kBundle), 3);
}

TEST_F(NewRelease, BadContentIsNeitherShownNorKept) {
    server.serve(kDescriptor, descriptor("2"));
    for (const auto& [what, reply] : badBundles(kName)) {
        SCOPED_TRACE(what);
        server.reply(kBundle, reply);
        launch();
        expectPlaceholder();
        EXPECT_FALSE(exists(storage(kName + ".qmb")));
    }
    // The descriptor still says 2, so this passes only if the refused bundles have not used up
    // that number.
    server.serve(kBundle, publisher.sign(kName, example(kName)));
    launch();
    play("expect visible newRelease");
}

} // namespace
} // namespace qm::test
