/*
 * Keeps the interface languages in one table and looks them up both ways, by enum value and by
 * word. The lookup by value is a plain index, so the table's rows have to follow the enum's order
 * without gaps.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace qm {

/// The interface languages, in the order of their stored 1-based index.
enum class Language {
    // The values are stored, so inserting a language before others would change what existing
    // indexes mean.
    English = 1,
    Arabic,
    French,
    German,
    Greek,
    Italian,
    Polish,
    Portuguese,
    Russian,
    Turkish,
    ChineseSimplified,
    ChineseTraditional,
    Danish,
    Japanese,
    Korean,
    Malay,
    Spanish,
    Swedish,
    Vietnamese,
    Dutch,
    Czech,
};

struct LanguageInfo {
    Language language;
    std::string_view word; ///< In saves, as a frame label, and as the name of its catalogue.
    std::string_view tag;  ///< BCP 47; decides glyph forms and line breaks.
};

// The count must match the rows. A larger one would compile and leave rows with empty words at the
// end.
inline constexpr std::array<LanguageInfo, 21> kLanguages{{
    {Language::English, "english", "en"},
    {Language::Arabic, "arabic", "ar"},
    {Language::French, "french", "fr"},
    {Language::German, "german", "de"},
    {Language::Greek, "greek", "el"},
    {Language::Italian, "italian", "it"},
    {Language::Polish, "polish", "pl"},
    {Language::Portuguese, "portuguese", "pt"},
    {Language::Russian, "russian", "ru"},
    {Language::Turkish, "turkish", "tr"},
    {Language::ChineseSimplified, "chineses", "zh-CN"},
    {Language::ChineseTraditional, "chineseT", "zh-TW"},
    {Language::Danish, "danish", "da"},
    {Language::Japanese, "japanese", "ja"},
    {Language::Korean, "korean", "ko"},
    {Language::Malay, "malay", "ms"},
    {Language::Spanish, "spanish", "es"},
    {Language::Swedish, "swedish", "sv"},
    {Language::Vietnamese, "vietnamese", "vi"},
    {Language::Dutch, "dutch", "nl"},
    {Language::Czech, "czech", "cs"},
}};

// Dutch is 20 and so reads row 19. The value must be one of the enumerators, since nothing checks
// the index.
constexpr const LanguageInfo& infoOf(Language language) {
    return kLanguages[static_cast<std::size_t>(language) - 1];
}

// The match is exact, including case: "chineseT" is found, "chineset" gives nothing.
constexpr std::optional<Language> languageOfWord(std::string_view word) {
    for (const LanguageInfo& info : kLanguages) {
        if (info.word == word) {
            return info.language;
        }
    }
    return std::nullopt;
}

} // namespace qm
