/*
 * Leads the rating dialogue from its triggers, which are the start button, a milestone level and
 * the next button of level 45, to its answers. Each test seeds a player, brings up the question,
 * and checks what was saved and whether the store opened. NotRated reads the other way round from
 * its name: false lets the game ask, and true ends the offers.
 */
#include "outreach/OutreachTest.h"

namespace qm::test {
namespace {

class Rating : public OutreachTest {
protected:
    void startUnrated(const std::vector<int>& finished, Record fields = {}) {
        kill();
        fields.set("NotRated", false);
        // The test that wins the first box passes false itself, which must not be overwritten.
        if (!fields.has("TreasurePanelVar")) {
            fields.set("TreasurePanelVar", true);
        }
        seedPlayer(finished, fields);
        bootToTitle();
    }

    bool asksAfterFinishing() {
        tap("finish");
        dismissNotices();
        return visible("RateMc");
    }

    void replay(int number) {
        play("key back\ntap exit_panel.exit_btn\nuntil screen gameselection1");
        openLevel(number);
    }

    void answer(const std::string& button) { play("wait 300\nexpect fits\ntap RateMc." + button); }

    void expectEnded(bool forGood, bool storeOpened) {
        EXPECT_FALSE(visible("RateMc"));
        EXPECT_EQ(readSave().get("NotRated").asBool(), forGood);
        EXPECT_EQ(links(), storeOpened ? Opened{options.settings.storePage()} : Opened{});
    }
};

TEST_F(Rating, TheDialogueIsHeldOnceAndOnlyAgreeingEndsAllOffers) {
    // The second answer decides: yes_btn followed by NotReally1 opens nothing, while NotReally
    // followed by yes_btn2 opens the store.
    const std::tuple<const char*, const char*, bool> paths[] = {{"yes_btn", "yes_btn1", true},
                                                                {"yes_btn", "NotReally1", false},
                                                                {"NotReally", "yes_btn2", true},
                                                                {"NotReally", "NotReally2", false}};
    for (const auto& [first, second, agreed] : paths) {
        SCOPED_TRACE(second);
        startUnrated({}, {{"PromoStart", true}});
        play("tap start_mc\nexpect saved PromoSkipVar1 true\nexpect not tappable Homebtn");
        answer(first);
        answer(second);
        expectEnded(agreed, agreed);
        // After a refusal NotRated is still false, yet the start button does not ask a second
        // time.
        play("tap Homebtn\ntap start_mc\nexpect not visible RateMc");
    }
}

TEST_F(Rating, AMilestoneThatWinsTheFirstBoxAsksOnTheShelfOnceTheBoxsNoticeIsAnswered) {
    // A hint on the sixth mission day, so that no mission is met.
    startUnrated({1, 2, 24}, {{"TreasurePanelVar", false}, {"GlobalTimerOn", true}, {"MissionCount", 6}});
    // Level 25 asks although it is only the fourth level finished here, so its number makes the
    // milestone and not the count.
    openLevel(25);
    play("tap hint\ntap finish\nwait 700\nexpect frame MissionGet 3\nexpect frame RateMc 4\nexpect not tappable "
         "RateMc.RemainLater");
    play("tap ok_btn\nexpect screen TreasureBg\nwait 300\nexpect frame RateMc 4\nexpect fits");
    answer("NotReally3");
    expectEnded(true, false);
}

TEST_F(Rating, AMilestoneAsksUntilThePlayerRatesOrDeclines) {
    for (const auto& [button, rated] : {std::pair{"yes_btn3", true}, {"NotReally3", false}}) {
        SCOPED_TRACE(button);
        startUnrated({1, 2, 3});
        openLevel(4);
        EXPECT_FALSE(asksAfterFinishing());
        nextLevel();
        ASSERT_TRUE(asksAfterFinishing());
        play("expect saved RateConfirm true");
        // RemainLater leaves NotRated false, so finishing level 5 again asks again. The answers
        // that follow both set it, but only yes_btn3 opens the store.
        answer("RemainLater");
        expectEnded(false, false);

        replay(5);
        ASSERT_TRUE(asksAfterFinishing());
        answer(button);
        expectEnded(true, rated);

        replay(5);
        EXPECT_FALSE(asksAfterFinishing());
    }
}

TEST_F(Rating, Level45IsNoMilestoneButItsNextButtonBeginsTheDialogue) {
    startUnrated({5, 10, 15, 19, 23, 27, 32, 37, 42, 44}, {{"PromoSkipVar", true}});
    openLevel(45);
    EXPECT_FALSE(asksAfterFinishing());
    // This is the two-step dialogue that starts with yes_btn, not the milestone's single question
    // with yes_btn3.
    play("tap next_btn\nwait 300\nexpect tappable RateMc.yes_btn");
}

} // namespace
} // namespace qm::test
