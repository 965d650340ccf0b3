/*
 * Watches rewarded videos on the earn panel and in a level, moving the clock by exact waits around
 * the five seconds that a video lasts. The reward belongs to the end of the video and not to its
 * closing. The other tests cover time that must not count and videos that never come.
 */
#include "EconomyTest.h"

namespace qm {
namespace {

using Video = test::EconomyTest;

TEST_F(Video, PaysOnceAndOnlyWhenWatchedToItsEnd) {
    openEarnPanel();
    // Closed after 4.9 seconds, the first video pays nothing. The second is past its end at 5.1
    // seconds, and the save has the 5 coins while the advert is still open; the number in Cmc
    // climbs to 5 only after it has gone.
    play(R"(wait 1000
            tap mcWatchVideo1
            wait 4900
            expect text advert.countdown 1
            expect not tappable mcWatchVideo1
            tap advert.close
            expect coins 0

            # The next one is not loaded yet.
            tap mcWatchVideo1
            expect visible pros1
            until visible advert
            wait 5100
            expect not visible pros1
            expect saved tcoin 5
            until not visible advert
            expect not visible popupMc
            wait 500
            expect text Cmc 2
            wait 500
            expect text Cmc 5
            expect coins 5)");
}

TEST_F(Video, StopsALevelUntilItClosesAndWaitsWhileTheAppIsAway) {
    enterLevel(1);
    // The video runs for 2000 ms before the absence and 3100 ms after it, 5100 in all, and the 20
    // seconds away add nothing. The level's clock stays at 2 seconds for the whole video and
    // reaches 3 after it has closed.
    play(R"(wait 2100
            tap earnCoins
            tap mcWatchVideo1
            wait 2000
            away
            wait 20000
            return
            expect coins 0
            wait 3100
            expect text gameMc.coins 5
            expect level.record.timeCount 2
            key back
            expect not visible advert
            expect not visible exit_panel
            wait 1100
            expect level.record.timeCount 3)");
}

TEST_F(Video, AVideoThatCannotLoadEndsTheWaitAndNoneComesUnasked) {
    options.network = false;
    openEarnPanel();
    // The failed request is dropped and not kept for later: ten seconds with the network back
    // bring no video until the button is tapped again.
    play(R"(wait 1000
            tap mcWatchVideo1
            expect visible pros1
            wait 500
            expect not visible pros1
            expect not visible advert
            network on
            wait 10000
            expect not visible advert

            # Asked again, one video plays, and after it none.
            tap mcWatchVideo1
            until visible advert.earned
            tap advert.close
            wait 10000
            expect not visible advert
            expect coins 5)");
}

TEST_F(Video, SwitchedOffItSaysThatThereIsNone) {
    options.settings.adverts = false;
    openEarnPanel();
    // The message is up after one second and has gone by itself four seconds later.
    play(R"(tap mcWatchVideo1
            wait 1000
            expect reads No video is available
            expect not visible pros1
            expect not visible advert
            wait 4000
            expect not reads No video is available
            expect coins 0)");
}

} // namespace
} // namespace qm
