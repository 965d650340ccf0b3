/*
 * Plays the daily missions through the running game. A test usually writes a save that is one step
 * short of a goal, starts the app, taps through a level, and then reads the save or the mission
 * list. Time is the clock in the options: it is moved by hand while the app is closed, and waits
 * let it pass while the app runs. The day's number and its start are part of the save, so a test
 * can begin anywhere in the six-day round.
 */
#include "support/SampleLevelTest.h"

#include <limits>

namespace qm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Times are in milliseconds, like the clock.
constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kHour = 60 * kMinute;

class Missions : public test::SampleLevelTest {
protected:
    /// Starts the app afresh `into` that mission day, and goes as far as the title.
    void bootOnDay(int day, Record fields = {}, std::int64_t into = 0) {
        kill();
        fields.set("PromoSkipVar", true); // The ten finals are done, so that level 71 can be reached.
        fields.set("GlobalTimerOn", true);
        fields.set("MissionCount", day);
        // The day began `into` before the present, so 24 hours less a minute leaves one minute of
        // it.
        fields.set("GsaveTime", static_cast<double>(options.clock - into));
        seedPlayer({5, 10, 15, 19, 23, 27, 32, 37, 42, 45, 70}, fields);
        bootToTitle();
    }

    void reopenAfter(std::int64_t closedFor) {
        // The app is closed before the clock moves, so that the time passes with nothing running
        // to notice it.
        kill();
        options.clock += closedFor;
        bootToTitle();
    }

    void tapTimes(std::string_view button, int times) {
        for (int i = 0; i < times; ++i) {
            tap(button);
        }
    }

    std::vector<int> done() {
        std::vector<int> numbers = readSave().get("Arr_achieveFin").asInts();
        // Zero is no mission's number. The others keep the order in which they were saved, which
        // some tests compare.
        std::erase(numbers, 0);
        return numbers;
    }

    std::string countdown(const std::string& face) {
        return text(face + ".Ttxt1") + ":" + text(face + ".Ttxt2") + ":" + text(face + ".Ttxt3");
    }
};

/// A save one step short of a mission, and the taps in level 11 that take that step.
struct Way {
    int mission;
    int coins;
    Record save;
    std::vector<std::pair<std::string, int>> taps;
    // How much of the day has gone by at the start. Missions 8 and 13 have no taps and are met by
    // time alone.
    std::int64_t into = 0;
};

std::vector<Way> ways() {
    using Taps = decltype(Way::taps);
    const Taps finish{{"finish", 1}};
    const Taps paidSkip{{"skipLevel", 1}, {"mcSkiplevel.btnConfirm", 1}};
    const Taps walkthrough{{"walkthrough", 1}, {"ConfirmMc.yes_btn", 1}};
    const List thisLevel{11};
    // The rows must stay in the order of their numbers, since the test picks them by position.
    // Counts are saved just short of the goal: four puzzles and one more solved meet mission 1.
    // For a streak the save lists the levels before this one, so mission 20 has 8, 9 and 10, and
    // finishing level 11 makes four in a row.
    return {
        {1, 5, {{"TotalPuzzCompleteCount", 4}}, {{"solve", 1}}},
        {2, 10, {{"SkipUseCount", 4}}, {{"skipPuzzle", 1}}},
        {3, 5, {}, finish},
        {4, 10, {{"Arr_VideoUse", thisLevel}}, finish},
        {5, 25, {{"tcoin", 100}}, paidSkip},
        {6, 10, {{"TotalPuzzCompleteCount", 9}}, {{"solve", 1}}},
        {7, 15, {{"SkipUseCount", 9}}, {{"skipPuzzle", 1}}},
        {8, 10, {}, {}, 90 * kMinute},
        {9, 100, {{"tcoin", 100}, {"levelSkipCount", 2}}, paidSkip},
        {10, 10, {}, {{"skipPuzzle", 1}, {"finish", 1}}},
        {11, 25, {{"TotalstarCount", 28}}, finish},
        {12, 30, {{"ReplyUseCount", 1}}, finish},
        {13, 15, {}, {}, 3 * kHour},
        {14, 10, {}, {{"skipPuzzle", 2}, {"finish", 1}}},
        {15, 5, {{"TotalObjCollectCount", 99}}, {{"collect", 1}}},
        {16, 30, {{"TotalPuzzCompleteCount", 19}}, {{"solve", 1}}},
        {17, 30, {{"SkipUseCount", 19}}, {{"skipPuzzle", 1}}},
        {18, 35, {{"TotalstarCount", 47}}, finish},
        {19, 10, {{"HintUseCount", 19}}, {{"hint", 1}}},
        {20, 20, {{"AchieveShow1", List{8, 9, 10}}}, finish},
        {21, 5, {}, {{"skipPuzzle", 1}, {"finish", 1}}},
        {22, 15, {{"HintUseCount", 49}}, {{"hint", 1}}},
        {23, 10, {{"PuzzVideoUseCount", 4}}, {{"solution", 1}}},
        {24, 30, {{"AchieveShow1", List{5, 6, 7, 8, 9, 10}}}, finish},
        {25, 10, {}, {{"hint", 10}, {"finish", 1}}},
        {26, 15, {}, finish},
        {27, 20, {{"VideoUseCount", 4}}, walkthrough},
        {28, 15, {{"PuzzVideoUseCount", 9}}, {{"solution", 1}}},
        {29, 20, {{"HintUseCount", 99}}, {{"hint", 1}}},
        {30, 10, {{"Arr_VideoUse", thisLevel}}, {{"hint", 5}, {"finish", 1}}},
    };
}

class EachMission : public Missions, public testing::WithParamInterface<int> {
protected:
    void tryOnDay(const Way& way, int day) {
        bootOnDay(day, way.save, way.into);
        // A mission that is met by time alone is left to happen at the title.
        if (!way.taps.empty()) {
            openLevel(11);
        }
        for (const auto& [button, times] : way.taps) {
            tapTimes(button, times);
        }
        // Lets a second pass, so that missions which depend on the time can be noticed before the
        // save is read.
        wait(1000);
    }
};

TEST_P(EachMission, IsMetOnItsDayAloneAndPaysItsCoins) {
    const Way way = ways().at(GetParam() - 1);
    // Five missions belong to each day: 1 to 5 give day 1, since (5 + 4) / 5 is 1, 6 gives day 2
    // and 30 gives day 6.
    const int day = (way.mission + 4) / 5;
    // First the following day, where the same taps must not meet the mission; after day 6 comes
    // day 1, as 6 % 6 + 1 is 1.
    tryOnDay(way, day % 6 + 1);
    EXPECT_THAT(done(), Not(Contains(way.mission)));
    tryOnDay(way, day);
    ASSERT_THAT(done(), Contains(way.mission));

    // Restarting before the claim shows that the met mission has been saved.
    reopenAfter(0);
    play("tap acieveMc\nexpect fits");
    tap(numberedKey("claim", way.mission));
    EXPECT_EQ(state().coins, way.coins);
}

// The end of the range is left out, so the numbers run from 1 to 30, one for each row of ways().
INSTANTIATE_TEST_SUITE_P(, EachMission, testing::Range(1, 31), testing::PrintToStringParamName());

TEST_F(Missions, AMissionIsAnnouncedClaimedOnceAndGoneAfterTheRollover) {
    seedPlayer();
    bootToTitle();
    tap("acieveMc");
    EXPECT_EQ(countdown("achieve_mc"), "24:00:00");
    wait(1000);
    EXPECT_EQ(countdown("achieve_mc"), "23:59:59");
    play("tap claim1\nexpect coins 0\ntap close_btn1\nexpect screen title1");

    openLevel(1);
    // Three of the five puzzles that mission 1 asks for, which puts its bar at frame 60, for 60
    // percent.
    tapTimes("solve", 3);
    play("tap toTitle\ntap acieveMc\nexpect text _txt1 3\nexpect frame a1 60\nexpect text _txt3 00\n"
         "expect visible fmc1.Lock\ntap close_btn1");
    openLevel(1);
    // The fourth and the fifth puzzle. The fifth brings the notice, and one more solved after it
    // must not bring it again.
    tapTimes("solve", 2);
    play("wait 300\nexpect frame MissionGet 1\ntap ok_btn\ntap solve\nexpect not visible MissionGet");

    reopenAfter(kHour);
    // The second tap on the same claim must pay nothing, so the saved coins stay at 5.
    play("tap acieveMc\nexpect not visible fmc1.Lock\ntap claim1\ntap claim1\nexpect saved tcoin 5\n"
         "wait 1100\nexpect text achieve_mc.Cmc.txtCoins 5");
    // The claim outlasts a restart: the row shows as claimed, and another tap pays nothing.
    reopenAfter(kHour);
    play("tap acieveMc\nexpect frame fmc1.share 2\ntap claim1\nexpect coins 5");

    // Three days away count as one.
    reopenAfter(72 * kHour);
    play("tap acieveMc\nexpect saved MissionCount 2\nexpect not visible Box1\nexpect text _txt6 0\nexpect coins 5\n"
         "expect saved Arr_achieveFin []\nexpect saved Arr_isAchieveGet []");
    // The new day starts at the return. Counting in steps of 24 hours from the old start would
    // already have used up the two hours passed before the three days.
    EXPECT_EQ(countdown("achieve_mc"), "24:00:00");
}

TEST_F(Missions, TheSixthDayRollsOverUnderAnOpenListInALevelAndKeepsTheStreak) {
    // One minute of the sixth day is left, and mission 26 is already met, so that it can be
    // claimed.
    bootOnDay(6, {{"AchieveShow1", List{7, 8}}, {"Arr_achieveFin", List{26}}}, 24 * kHour - kMinute);
    openLevel(1);
    play("tap hint\ntap earnCoins");
    EXPECT_THAT(countdown("freepanel"), testing::StartsWith("00:00:"));
    tap("DailyMission");
    // A drag that begins on the button must not count as a tap, which the unchanged coins confirm.
    drag("claim26", {0, -20});
    // The claim has to be saved by the time the app goes to the background. The minute then runs
    // out with the list open: day 6 turns into day 1 and the help counts are cleared, while the
    // streak of levels 7 and 8 stays.
    play("expect coins 0\nwait 1000\ntap claim26\naway\nexpect saved tcoin 15\nreturn\ntap continu\n"
         "wait 60000\nexpect visible Box1\nexpect saved MissionCount 1\nexpect saved HintUseCount 0\n"
         "expect saved Arr_hintUse []\nexpect saved hintUse_1 0\nexpect saved AchieveShow1 [7, 8]\n"
         "tap close_btn1\nexpect screen game page\nexpect tappable DailyMission\nexpect text gameMc.coins 15");
}

TEST_F(Missions, TheHelpOfAPlayCountsOnAfterARestart) {
    // The taps before and after the restart add up to what the mission needs: 9 and 1 make the ten
    // hints of mission 25. For mission 21 the single skip comes before it, so the finish alone
    // must still know of it.
    const struct {
        int mission;
        Record save;
        const char* help;
        int before, after;
    } plays[] = {
        {14, {}, "skipPuzzle", 1, 1},
        {21, {}, "skipPuzzle", 1, 0},
        {25, {}, "hint", 9, 1},
        {30, {{"Arr_VideoUse", List{11}}}, "hint", 4, 1},
    };
    for (const auto& play : plays) {
        SCOPED_TRACE(play.mission);
        bootOnDay((play.mission + 4) / 5, play.save);
        openLevel(11);
        tapTimes(play.help, play.before);
        reopenAfter(0);
        openLevel(11);
        tapTimes(play.help, play.after);
        tap("finish");
        EXPECT_THAT(done(), ElementsAre(play.mission));
    }
}

TEST_F(Missions, AFinishThatFallsJustShortMeetsNothing) {
    // Each row spoils a finish in its own way. The wait of 901,000 is one second more than fifteen
    // minutes. Finishing level 6 when 5 to 8 are listed adds nothing to the streak, and 2, 3, 4
    // and then 6 lacks level 5.
    const struct {
        const char* what;
        int day;
        int level;
        Record save;
        const char* script;
    } misses[] = {
        {"a walkthrough with a hint, and too slow", 1, 6, {{"Arr_VideoUse", List{6}}}, "tap hint\nwait 901000"},
        {"a level skipped with coins", 2, 6, {{"levelComplete", true}}, ""},
        {"two skips beyond level 70", 3, 71, {}, "tap skipPuzzle\ntap skipPuzzle"},
        {"a level of the streak again", 4, 6, {{"AchieveShow1", List{5, 6, 7, 8}}}, ""},
        {"a gap in the streak", 4, 6, {{"AchieveShow1", List{2, 3, 4}}}, ""},
        {"two skips for one", 5, 6, {}, "tap skipPuzzle\ntap skipPuzzle"},
        {"a hint before a restart", 6, 6, {{"Arr_hintUse", List{6}}}, ""},
    };
    for (const auto& miss : misses) {
        SCOPED_TRACE(miss.what);
        bootOnDay(miss.day, miss.save);
        openLevel(miss.level);
        play(miss.script);
        tap("finish");
        EXPECT_THAT(done(), IsEmpty());
    }
}

TEST_F(Missions, OfTwoCountsReachedTogetherTheStarsWaitForTheNextReport) {
    // One finish brings both the stars of mission 11 and the finishes of mission 12 to their
    // goals.
    bootOnDay(3, {{"ReplyUseCount", 1}, {"TotalstarCount", 27}, {"AchieveShow1", List{3}}});
    openLevel(1);
    play("tap finish\nexpect saved AchieveShow1 []");
    EXPECT_THAT(done(), ElementsAre(12));
    nextLevel();
    // The hint adds no star; it merely brings the next report, in which mission 11 is recorded,
    // after 12.
    tap("hint");
    EXPECT_THAT(done(), ElementsAre(12, 11));
}

TEST_F(Missions, ARowCountsTowardsTheTargetThatItsTextNames) {
    // The target is 2, so one finish puts the bar at frame 50 and two at 100. With none it rests
    // at frame 1.
    const struct {
        int finishes;
        const char* count;
        int bar;
    } rows[] = {{0, "0", 1}, {1, "1", 50}, {2, "2", 100}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.finishes);
        bootOnDay(3);
        openLevel(1);
        for (int finish = 0; finish < row.finishes; ++finish) {
            tap("finish");
            nextLevel();
        }
        play("tap toTitle\ntap acieveMc\nexpect reads Finish two levels without skipping them\nexpect text "
             "Box12.target / 2");
        EXPECT_EQ(text("_txt12"), row.count);
        EXPECT_EQ(frame("a12"), row.bar);
    }
}

TEST_F(Missions, ADayThatMakesNoSenseBecomesAWholeFirstDay) {
    const double now = static_cast<double>(options.clock);
    // Day numbers outside 1 to 6 and starts that lie in the future, before zero, or are no usable
    // number. The last pair has a good day number, so its start alone must be enough to begin
    // afresh.
    const std::pair<int, double> days[] = {
        {99, now * 2}, {-3, std::numeric_limits<double>::quiet_NaN()}, {0, 1e300}, {1, -5}};
    for (const auto& [day, start] : days) {
        kill();
        // Of the finished missions, the text and 77 are no missions, while 1 still counts:
        // claiming it takes the coins from 40 to 45. The lowest possible skip count must show as
        // 0.
        seedSave({{"tcoin", 40},
                  {"GlobalTimerOn", true},
                  {"MissionCount", day},
                  {"GsaveTime", start},
                  {"SkipUseCount", std::numeric_limits<int>::min()},
                  {"Arr_achieveFin", List{"x", 77, 1}}});
        bootToTitle();
        play("tap acieveMc\nexpect text _txt2 0\ntap claim1\nexpect saved tcoin 45\nexpect saved MissionCount 1");
        EXPECT_EQ(countdown("achieve_mc"), "24:00:00");
    }
}

} // namespace
} // namespace qm
