/*
 * Tests the treasure boxes: how finished levels win them, how a timer readies them and what
 * opening one pays. Most tests write a save with a prepared shelf while the app is closed, then
 * open the shelf and drive it with scripts of taps and waits. Time away is added to the clock
 * between two runs. Two tests also let just one file write through, so that the next start shows
 * what a crash right after it would leave.
 */
#include "platform/system/DiskFiles.h"
#include "support/SampleLevelTest.h"

#include <limits>
#include <numeric>

namespace qm {
namespace {

using testing::ElementsAre;

class Treasure : public test::SampleLevelTest {
protected:
    // Describes a shelf as two lists of equal length: a 1 for each box that is held, and its kind.
    // Both start with a filler, so that the first box is at index 1: kinds 3 and 4 give two ones
    // in Arr and 3, 4 in FArr, each after the filler.
    static Record shelfOf(const std::vector<int>& kinds, Record fields = {}) {
        List held{""};
        List shown{""};
        for (const int kind : kinds) {
            held.emplace_back(1);
            shown.emplace_back(kind);
        }
        fields.set("Arr", held);
        fields.set("FArr", shown);
        return fields;
    }

    void visitShelf(std::int64_t closedFor = 0) {
        kill();
        options.clock += closedFor;
        bootToTitle();
        tap("Treasure_btn");
    }

    /// Starts afresh and finishes level 1 as the player's `count`th, with a hint so that the day's missions stay unmet.
    void finishAs(int count, Record fields) {
        // With a count of 4 the levels 20, 21 and 22 are taken as finished, which makes level 1
        // the fourth. The count must be at least 1, since a negative size would turn into a huge
        // one.
        std::vector<int> others(count - 1);
        std::iota(others.begin(), others.end(), 20);
        fields.set("GlobalTimerOn", true);
        fields.set("MissionCount", 6);
        kill();
        seedPlayer(others, fields);
        bootToTitle();
        openLevel(1);
        play("tap hint\ntap finish\nwait 700");
        sounds(); // Forgets the level's own applause.
    }

    /// Lets the next write of a file through, and no later one.
    void dieAfterOneWrite() {
        // The counter is shared so that copies of the callback count together. It rises at Rename
        // steps alone: the first passes, and later ones fail before the new file takes the old
        // one's place.
        driver().files().failWhen([written = std::make_shared<int>()](const std::filesystem::path&, WriteStep step) {
            return step == WriteStep::Rename && ++*written > 1;
        });
    }

    std::vector<int> kindsShown() {
        std::vector<int> kinds;
        for (int place = 1; place <= 24; ++place) {
            // The frame of a box's picture is its kind. Hidden places are skipped, so the result
            // gives kinds in order but not their places.
            if (const std::string box = numberedKey("Box.b", place); visible(box)) {
                kinds.push_back(frame(box));
            }
        }
        return kinds;
    }
};

TEST_F(Treasure, TheFourthLevelWinsTheFirstBoxAndLeadsToTheShelf) {
    finishAs(4, {});
    // Nothing but the notice takes a tap until it has been answered.
    play("expect frame TreGet.ray 1\nexpect frame MissionGet 3\nexpect fits\n"
         "expect not tappable TreGet.close_btn\nexpect not tappable TreGet.Box\nexpect not tappable next_btn\ntap "
         "ok_btn\n"
         "expect screen TreasureBg\nexpect level null\nexpect not visible TreGet\nexpect saved TreasurePanelVar true\n"
         "expect not visible Box.s1\nexpect visible Box.s2\nexpect fits");
    EXPECT_THAT(kindsShown(), ElementsAre(1));

    // The box takes a minute. A tap after 58 seconds pays nothing; one second later it is ready,
    // and opening it gives 10 coins and 5 gems.
    play("tap Box.b1\nexpect text b1.textBox.time 00:59\nexpect not visible addbtn1\nwait 58000\ntap Box.b1\n"
         "expect coins 0\nwait 1000\nexpect frame b1.mc 2\ntap Box.close_btn\nexpect frame Treasure_btn 2\n"
         "tap Treasure_btn\ntap Box.b1\nwait 2700\nexpect visible TreGet\nwait 200\nexpect not visible TreGet\n"
         "expect text Box.Cmc.txtCoins 10\nexpect text Box.Gmc.txtGems 5\ntap Box.close_btn\n"
         "expect frame Treasure_btn 1\nexpect saved TotalBox 23\nexpect saved h 1");
    // With the first box gone, the ones behind it move up, so index 1 now holds kind 2.
    EXPECT_EQ(intAt(*readSave().get("FArr").asList(), 1), 2);

    // Finishing the same level again is no fifth level, so no box comes and the count stays at 1.
    openLevel(1);
    play("tap finish\nwait 700\nexpect not visible TreGet\nexpect saved TreasureCount 1");
}

TEST_F(Treasure, LaterBoxesComeWithOneWarningAndEndAtSixtyLevels) {
    // Boxes come with every fourth level: 28 / 4 is 7, one more than the six already counted. The
    // warning is shown before the box and is saved as given, which is why the next case expects
    // none.
    finishAs(28, shelfOf({3, 4, 5, 6}, {{"TreasureCount", 6}}));
    play("expect frame MissionGet 2\nexpect saved BoxFull true\ntap ok_btn\nexpect frame TreGet.Box 4\n"
         "expect frame TreGet.ray 4\ntap TreGet.Box\nexpect sound clap\nexpect not visible TreGet");
    visitShelf();
    EXPECT_THAT(kindsShown(), ElementsAre(3, 4, 5, 6, 7));

    finishAs(60, shelfOf({3, 4, 5, 6}, {{"TreasureCount", 14}, {"BoxFull", true}}));
    play("expect saved TreasureAchieve60 true\nexpect visible TreGet\nexpect not visible MissionGet");
    // 64 is a multiple of four too, but the fifteenth box, won at level 60, was the last.
    finishAs(64, {{"TreasureCount", 15}});
    play("expect not visible TreGet\nexpect saved TreasureCount 15");
}

TEST_F(Treasure, EachTierTakesItsTimeWhileTheAppIsClosedAndPaysItsReward) {
    // One kind for each waiting time. The first reading is already a second below the full time,
    // and the longest tier shows hours as well.
    const struct {
        int kind;
        int seconds;
        const char* firstReading;
        int coins;
        int gems;
    } tiers[] = {{10, 60, "00:59", 10, 5},
                 {3, 900, "14:59", 15, 10},
                 {14, 1800, "29:59", 20, 15},
                 {15, 3600, "00:59:59", 50, 20}};
    for (const auto& tier : tiers) {
        SCOPED_TRACE(tier.kind);
        kill();
        seedSave(shelfOf({tier.kind}));
        visitShelf();
        // The start of the timer must be whole in the first write after the tap, because the
        // following visit has nothing else to go by.
        dieAfterOneWrite();
        tap("Box.b1");
        EXPECT_EQ(text("b1.textBox.time"), tier.firstReading);
        EXPECT_EQ(visible("addbtn1"), tier.seconds > 60);

        // Comes back 30 seconds before the end, for 900 seconds after 870, when the box must still
        // be closed. The next visit adds the missing 30.
        visitShelf((tier.seconds - 30) * 1000);
        play("expect visible b1.textBox\nexpect frame b1.mc 1\nexpect fits");
        visitShelf(30'000);
        play("tap Box.b1\nwait 2000\nexpect fits");
        EXPECT_EQ(state().coins, tier.coins);
        EXPECT_EQ(state().gems, tier.gems);
    }
}

TEST_F(Treasure, AnOpeningIsWholeAtTheTapWhateverBecomesOfTheSlide) {
    for (const bool killed : {true, false}) {
        kill();
        seedSave(shelfOf({1, 2, 3, 4, 5}, {{"treaOpen1", true}, {"treaOpen2", true}, {"treaOpen3", true}}));
        visitShelf();
        play("tap Box.b5\nexpect not visible b5.textBox\ntap Box.b4\ntap Box.b5\nwait 300\nexpect frame MissionGet 6\n"
             "tap ok_btn");
        // Both ways must end alike. In one the app dies with a single write done after the tap; in
        // the other the notice is closed and the shelf left while the boxes are still sliding.
        if (killed) {
            dieAfterOneWrite();
            tap("Box.b2");
            visitShelf();
        } else {
            play("tap Box.b2\ntap TreGet.close_btn\ntap Box.b1\ntap Box.close_btn\ntap Treasure_btn");
        }
        EXPECT_THAT(kindsShown(), ElementsAre(1, 3, 4, 5));
        // The boxes behind the opened one move up along with their state: the former third is now
        // second and still ready, and the timer started on the fourth runs on at the third place,
        // where it ends within the 900 seconds.
        play("expect coins 10\nexpect gems 5\nexpect frame b1.mc 2\nexpect frame b2.mc 2\nexpect visible b3.textBox\n"
             "wait 900000\nexpect frame b3.mc 2\nexpect frame b4.mc 1\nexpect saved treaOpen3 true");
    }
}

TEST_F(Treasure, AVideoBesideTheTimerPaysCoinsAndLeavesTheTimerAlone) {
    seedSave(shelfOf({3}));
    visitShelf();
    // The timer first reads 14:59, and 62 seconds of waiting take it to 13:57. The video adds its
    // 5 coins without shortening that time.
    play("tap Box.b1\nwait 2000\ntap addbtn1\nwait 60000\nexpect not visible advert\n"
         "expect text Box.Cmc.txtCoins 5\nexpect text b1.textBox.time 13:57");
}

TEST_F(Treasure, ARestoredShelfRunsOnItsOwnTimerAndNotOnTheOneItReplaced) {
    // The backup's timer has a full hour to run from now, while the shelf it replaces gets a timer
    // of one minute.
    const Record timer{{"tcoin", 0},          {"LangPanelSaw", true},
                       {"Treatime", true},    {"GArr", List{"", 1, 7}},
                       {"OverallTime", 3600}, {"TGsaveTime", static_cast<double>(options.clock)}};
    writeSave(shelfOf({7}, timer), backup());
    seedSave(shelfOf({1}));
    visitShelf();
    // After two minutes the replaced timer would have ended, yet nothing may be ready. Another
    // 3480 seconds complete the 3600 of the restored one.
    play("tap Box.b1\ntap Box.close_btn\ntap SaveMe\ntap RS\nwait 120000\nexpect saved treaOpen1 null\n"
         "wait 3480000\nexpect saved treaOpen1 true");
}

TEST_F(Treasure, AShelfAtOddsWithItselfLosesNoBoxAndNoCoin) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each shelf contradicts itself but holds one real box: the timer names a box that isn't
    // there, or its times are no usable numbers. In the last, just the third entry of Arr is a
    // held box, and it must show up in the first place.
    const Record saves[] = {
        shelfOf({1}, {{"Treatime", true}, {"GArr", List{"", 9, 1}}, {"treaOpen3", true}, {"TotalBox", -4}}),
        shelfOf({1}, {{"Treatime", true}, {"GArr", List{"", 1, 1}}, {"OverallTime", nan}, {"TGsaveTime", nan}}),
        shelfOf({-7}, {{"Treatime", true}, {"GArr", List{"", 1}}, {"OverallTime", 1e18}, {"TGsaveTime", 1e300}}),
        {{"Arr", List{"", "x", 0, 1}}, {"FArr", List{"", 9, 9, 2}}, {"h", std::numeric_limits<int>::max()}},
    };
    for (Record save : saves) {
        save.set("tcoin", 40);
        kill();
        seedSave(save);
        visitShelf();
        // Whatever the save said, a tap starts or keeps a timer of at most a minute, and the box
        // then pays its 10 coins once, from 40 to 50.
        play("tap Box.b1\nwait 60000\ntap Box.b1\nexpect saved tcoin 50\nexpect not visible Box.b1");
    }
}

} // namespace
} // namespace qm
