/*
 * Plays levels from a seeded save and checks what hints, skips, solution pages and walkthrough
 * pages leave behind in it. The save is seeded before the title screen boots; the tests then tap
 * the help buttons and read the save or the list of opened links. Running counts, per-level marks
 * and credits are kept apart in the save, and the tests show which of them move together.
 */
#include "EconomyTest.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using Help = test::EconomyTest;

// The hint credit is 1.5 so that a second hint on level 6 finds only 0.5 left. The expected rest
// is that 0.5, so a part of a credit is neither spent nor driven below zero.
const Record kCredits{{"TotalHintCount", 1.5}, {"TotalSkipCount", 2}, {"TotalWalkCount", 1}};

struct HelpCase {
    int level;
    double hintCredits, skipCredits, walkCredits;
    std::array<int, 3> pagesCounted; ///< After each of three looks at the walkthrough.
};

class HelpByLevel : public Help, public testing::WithParamInterface<HelpCase> {};

TEST_P(HelpByLevel, IsCountedAndTakesCreditsOnlyBeyondTheOpeningLevels) {
    const HelpCase& expected = GetParam();
    enterLevel(expected.level, kCredits);
    for (const char* const help : {"hint", "hint", "skipPuzzle", "solution", "solution"}) {
        tap(help);
        dismissNotices();
    }
    for (const int counted : expected.pagesCounted) {
        play("tap walkthrough\ntap yes_btn");
        dismissNotices();
        EXPECT_THAT(links(), ElementsAre(EndsWith(numberedKey("/gatewick/game/qmk-", expected.level))));
        // A save without the count reads as 0, which is what level 5 expects after its first look.
        EXPECT_EQ(readSave().get("VideoUseCount").asInt().value_or(0), counted);
    }

    play("expect saved HintUseCount 2\nexpect saved SkipUseCount 1\nexpect saved PuzzVideoUseCount 2");
    const Record save = readSave();
    EXPECT_EQ(save.get(numberedKey("hintUse_", expected.level)), Value(2));
    EXPECT_EQ(save.get(numberedKey("puzzleskip_", expected.level)), Value(1));
    for (const char* const list : {"Arr_hintUse", "Arr_puzzleskip", "Arr_VideoUse", "arrWalkthroughEnabled"}) {
        std::vector<int> levels = save.get(list).asInts();
        // Zeros in these lists stand for no level and are dropped before the comparison. A level
        // listed twice would still fail.
        std::erase(levels, 0);
        EXPECT_THAT(levels, ElementsAre(expected.level)) << list;
    }
    EXPECT_EQ(save.get("TotalHintCount").asNumber(), expected.hintCredits);
    EXPECT_EQ(save.get("TotalSkipCount").asNumber(), expected.skipCredits);
    EXPECT_EQ(save.get("TotalWalkCount").asNumber(), expected.walkCredits);
}

// Level 5 keeps its credits of 1.5, 2 and 1, and its first look at the walkthrough is not counted.
// Level 6 pays one of each kind and counts the first look only.
INSTANTIATE_TEST_SUITE_P(, HelpByLevel,
                         testing::Values(HelpCase{5, 1.5, 2, 1, {0, 1, 2}}, HelpCase{6, 0.5, 1, 0, {1, 1, 1}}),
                         [](const auto& tested) { return numberedKey("Level", tested.param.level); });

TEST_F(Help, AFinishForgetsThePlaysHelpOnDiskButKeepsTheDaysCounts) {
    enterLevel(2, {{"Arr_VideoUse", List{2}}});
    for (const char* const button : {"hint", "skipPuzzle", "finish"}) {
        tap(button);
        dismissNotices();
    }
    // The test opens no solution page itself, so the seeded entry in Arr_VideoUse is what gives
    // the finish something to clear there.
    play(R"(expect saved Arr_hintUse []
            expect saved Arr_puzzleskip []
            expect saved Arr_VideoUse []
            expect saved hintUse_2 0
            expect saved puzzleskip_2 0
            expect saved HintUseCount 1
            expect saved SkipUseCount 1)");
}

TEST_F(Help, ASolutionPageIsRecordedOnceAndOneThatIsMissingNotAtAll) {
    enterLevel(2, {{"arrVideoPuzzles", List{}}});
    play("tap video\ntap thirdVideo\ntap video");
    // Two links for three taps: thirdVideo opens nothing. The page that is there is opened twice,
    // yet stands in the list once, as "21" for level 2, page 1.
    EXPECT_THAT(links(), ElementsAre(EndsWith("/qmk-l2p1"), EndsWith("/qmk-l2p1")));
    play("expect saved arrVideoPuzzles [\"21\"]\nexpect saved PuzzVideoUseCount null");
}

TEST_F(Help, TheWalkthroughQuestionCanBeRefusedAndSilencedForGood) {
    enterLevel(1);
    // The tick is saved at the tap, before the question is answered. That is why the last tick
    // holds although the answer is No.
    play(R"(tap walkthrough
            expect frame ConfirmMc 2
            expect not tappable hint
            tap chk_box
            expect saved dontshow_Confirm true
            tap chk_box
            expect saved dontshow_Confirm false
            key back
            expect not visible ConfirmMc
            key back
            tap walkthrough
            tap chk_box
            tap No_btn)");
    EXPECT_THAT(links(), IsEmpty());

    // After the restart the choice can only come from the save, and the page now opens without a
    // question.
    restart();
    bootToTitle();
    openLevel(1);
    play("tap walkthrough\nexpect not visible ConfirmMc\nexpect link qmk-1");
}

} // namespace
} // namespace qm
