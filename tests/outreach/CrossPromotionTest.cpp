/*
 * Follows the links to other games from the carousel, the map and the end screen, and checks
 * through confirmed() that each button first asks and then, on yes, opens its own address from the
 * settings.
 */
#include "outreach/OutreachTest.h"

namespace qm::test {
namespace {

constexpr int kStoreListing = 3;

using OtherGames = OutreachTest;

TEST_F(OtherGames, TheCarouselKeepsItsBeatRoundAndRoundAndLeadsToTheStore) {
    bootToTitle();
    play("wait 700\ntap homebtn\ntap TitleBtn\nwait 200\nexpect screen title1\nwait 600");
    // One lap has seven stops: -141.9 comes after -1837, and the second -424 begins the next lap.
    for (const double stop : {-424., -709., -989., -1271., -1551., -1837., -141.9, -424.}) {
        wait(1500);
        EXPECT_DOUBLE_EQ(clip("moreGames.Mc").x(), stop);
    }
    play("expect fits");
    EXPECT_EQ(confirmed("moreGames", kStoreListing), Opened{options.settings.storeSearch});
}

TEST_F(OtherGames, EveryButtonOfTheMapAndTheEndScreenAsksForItsOwnLink) {
    Settings& settings = options.settings;
    settings.mapGames = {"https://m.example/1", "https://m.example/2", "https://m.example/3", ""};
    seedPlayer({}, {{"TreasurePanelVar", true}});
    bootToTitle();
    play("tap start_mc\nwait 500");
    for (int number = 1; number <= 4; ++number) {
        const std::string button = numberedKey("play_now", number);
        // A button may still lie off to the right, so the map is pulled 500 to the left until the
        // button can be tapped, ten times at most.
        for (int pull = 0; pull < 10 && !tappable(button); ++pull) {
            play("press 700 470\nmove 200 470\nwait 100\nmove 200 470\nwait 100\nmove 200 470\nrelease 200 470");
        }
        // Buttons 1 to 3 open entries 0 to 2; yes on button 4 opens nothing.
        EXPECT_EQ(confirmed(button), number < 4 ? Opened{settings.mapGames.at(number - 1)} : Opened{});
    }

    openLevel(1);
    tap("finish");
    dismissNotices();
    play("expect fits");
    for (int number = 1; number <= 4; ++number) {
        EXPECT_EQ(confirmed(numberedKey("mccs.MoreGames_mc.a", number)),
                  Opened{settings.completionGames.at(number - 1)});
    }
    EXPECT_EQ(confirmed("MoreGames_mc.a5", kStoreListing), Opened{settings.storeSearch});
}

} // namespace
} // namespace qm::test
