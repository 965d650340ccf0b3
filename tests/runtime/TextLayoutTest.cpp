/*
 * Lays short texts out in boxes and checks where lines break and at which side their ink starts.
 */
#include "runtime/draw/TextLayout.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10: é is two
// bytes and counts once.
long charactersIn(const std::string& text) {
    return std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; });
}

TEST(TextLayout, EastAsianLinesShareTheTextEvenlyAndKeepAKatakanaWordWhole) {
    // At full width the last line would hold only the last two characters.
    const std::string text = "パズルの横：無料でスキップできます。";
    for (const Language language : {Language::Japanese, Language::ChineseSimplified}) {
        const TextLayout layout(text, language, {.box = {0, 0, 260, 60}, .size = 16});
        const std::vector<std::string> lines = layout.lines();
        ASSERT_EQ(lines.size(), 2) << infoOf(language).word;
        for (const std::string& line : lines) {
            // Of 18 characters, each line must hold at least 6.
            EXPECT_GE(charactersIn(line), charactersIn(text) / 3) << line;
        }
    }
    // Three even lines of six would cut スキップ after its third character.
    const TextLayout japanese(text, Language::Japanese, {.box = {0, 0, 130, 80}, .size = 16});
    EXPECT_THAT(japanese.lines(), Contains(HasSubstr("スキップ")));
}

TEST(TextLayout, ALineStartsWhereItsScriptBegins) {
    const Rect box{100, 0, 300, 30};
    const TextLayout arabic("ابدأ اللعبة", Language::Arabic, {.box = box, .size = 16});
    const TextLayout english("Start the game", Language::Arabic, {.box = box, .size = 16});
    // The script of the text decides the side, not the language passed in, which is Arabic both
    // times.
    EXPECT_NEAR(arabic.ink().x + arabic.ink().width, box.x + box.width, 4);
    EXPECT_NEAR(english.ink().x, box.x, 4);
}

} // namespace
} // namespace qm
