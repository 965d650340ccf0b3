/*
 * Joins the phrases used in the art with one .po file for each language but English.
 * pickTranslations reads the files and gathers the usable translations, reporting what is wrong
 * with the rest; refreshCatalogues rewrites the files to hold exactly the phrases now in use. Both
 * report through the caller's Problems.
 */
#include "bake/Catalogues.h"

#include "bake/PoFile.h"

#include <fmt/format.h>

#include <span>

namespace qm::bake {
namespace {

/// All but English, which the art is written in.
constexpr auto kTranslated = std::span(kLanguages).subspan<1>();

fs::path catalogueFile(const fs::path& folder, const LanguageInfo& language) {
    return folder / fmt::format("{}.po", language.word);
}

// "{0} of {1}" gives "{0}" and "{1}"; being a set, it ignores order and repeats. A brace that is
// never closed takes the rest of the text. The views point into `text`, which has to outlive them.
std::set<std::string_view> placeholdersOf(std::string_view text) {
    std::set<std::string_view> found;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        const std::string_view rest = text.substr(open);
        found.insert(rest.substr(0, std::min(rest.find('}'), rest.size()) + 1));
    }
    return found;
}

/// One for each phrase, in the order of first use, so that a screen's texts stand together.
std::vector<PoEntry> blankEntries(const std::vector<PhraseUse>& phrases) {
    std::vector<PoEntry> entries;
    for (const PhraseUse& use : phrases) {
        auto entry = std::ranges::find(entries, use.phrase, &PoEntry::phrase);
        if (entry == entries.end()) {
            // Inserting may move the entries, so the iterator is taken anew.
            entry = entries.insert(entry, {use.phrase});
        }
        for (const std::string& line : {use.note, use.place}) {
            if (!line.empty() && std::ranges::count(entry->guidance, line) == 0) {
                entry->guidance.push_back(line);
            }
        }
    }
    return entries;
}

} // namespace

std::map<Language, Catalogue> pickTranslations(const std::vector<PhraseUse>& phrases, const fs::path& folder,
                                               bool complete, Problems& problems) {
    std::map<Language, Catalogue> catalogues;
    // Keyed by address within `phrases`, so the problems come out in the order of that list, one
    // for each use with all its lacking languages.
    std::map<const PhraseUse*, std::vector<std::string_view>> lacking;
    for (const LanguageInfo& language : kTranslated) {
        const fs::path file = catalogueFile(folder, language);
        const std::map<Phrase, PoEntry> entries = readPo(file, problems);
        for (const PhraseUse& use : phrases) {
            const auto found = entries.find(use.phrase);
            // A fuzzy entry counts as lacking, even with a translation.
            if (found == entries.end() || found->second.fuzzy || found->second.translation.empty()) {
                lacking[&use].push_back(language.word);
            } else if (placeholdersOf(found->second.translation) != placeholdersOf(use.phrase.english)) {
                problems.add({file, found->second.line}, "the placeholders differ from those of the English");
            } else {
                catalogues[language.language][use.phrase] = found->second.translation;
            }
        }
    }
    if (complete) {
        for (const auto& [use, words] : lacking) {
            problems.add(use->location,
                         fmt::format("\"{}\" is not translated into {}; run `make catalogues` and fill it in",
                                     replaced(use->phrase.english, "\n", "\\n"), fmt::join(words, ", ")));
        }
    }
    return catalogues;
}

void refreshCatalogues(const std::vector<PhraseUse>& phrases, const fs::path& folder, Problems& problems) {
    const std::vector<PoEntry> blanks = blankEntries(phrases);
    for (const LanguageInfo& language : kTranslated) {
        const fs::path file = catalogueFile(folder, language);
        const std::map<Phrase, PoEntry> old = readPo(file, problems);
        std::vector<PoEntry> entries;
        for (const PoEntry& blank : blanks) {
            // An entry already in the file keeps its translation, and one whose phrase is no
            // longer used drops out; the guidance is taken from the present uses.
            entries.push_back(old.contains(blank.phrase) ? old.at(blank.phrase) : blank);
            entries.back().guidance = blank.guidance;
        }
        // A problem from any earlier step also holds back the writing, so a file that was read
        // with problems is not overwritten and its translations stay.
        if (problems.empty()) {
            writeFile(file, writePo(entries, language.language));
        }
    }
}

} // namespace qm::bake
