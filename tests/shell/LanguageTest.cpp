/*
 * Checks that the language word in the save decides what the clips speak, and that a change in the
 * settings reaches popups that were already shown. The second case notes the English text of the
 * popups, switches to German and opens the same popups again to compare.
 */
#include "support/GameTest.h"

namespace qm::test {
namespace {

using LanguageTest = GameTest;

TEST_F(LanguageTest, TheStageSpeaksTheSavedLanguageOrElseEnglish) {
    for (const auto& [word, language] : {std::pair("greek", Language::Greek), std::pair("elvish", Language::English)}) {
        // The game is ended before the seed, so that a new launch reads the word. An unknown word
        // costs only the language: the 3 gems beside it still count.
        kill();
        seedSave({{"Language", word}, {"totalGems", 3}});
        until("screen ganalytics");
        EXPECT_EQ(clip("newReleaseButton").language(), language);
        EXPECT_EQ(state().gems, 3);
    }
}

TEST_F(LanguageTest, AChangeReachesThePopupsThatStayOnTheShell) {
    // Each is opened at the title and closed again, by these lines.
    const std::tuple<const char*, const char*, const char*> popups[] = {
        {"exit_panel", "key back", "tap enter_inside"},
        {"mcEarnCoins", "tap earnbtn\nwait 500", "tap mcEarnCoins.btnClose\nwait 500"},
        {"internetPopup", "network off\nwait 300", "network on\nwait 300"},
    };
    bootToTitle();
    std::map<std::string, std::string> english;
    for (const auto& [popup, open, close] : popups) {
        play(open);
        english[popup] = text(popup);
        play(close);
    }
    play("tap setting_mc\ntap LangBtn\ntap l4\ntap LangPanel.close_btn\ntap settingPanels.close_btn\nwait 300");
    for (const auto& [popup, open, close] : popups) {
        play(open);
        EXPECT_EQ(clip(popup).language(), Language::German) << popup;
        EXPECT_NE(text(popup), english[popup]) << popup;
        play("expect fits\n" + std::string(close));
    }
}

} // namespace
} // namespace qm::test
