#include "support/GameTest.h"

namespace qm::test {
namespace {

using LanguageTest = GameTest;

TEST_F(LanguageTest, TheStageSpeaksTheSavedLanguageOrElseEnglish) {
    for (const auto& [word, language] : {std::pair("greek", Language::Greek), std::pair("elvish", Language::English)}) {
        kill();
        seedSave({{"Language", word}, {"totalGems", 3}});
        until("screen ganalytics");
        EXPECT_EQ(clip("newReleaseButton").language(), language);
        EXPECT_EQ(state().gems, 3);
    }
}

} // namespace
} // namespace qm::test
