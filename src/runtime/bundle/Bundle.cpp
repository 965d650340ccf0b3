/*
 * Answers lookups in a loaded bundle by class name, text id or phrase, without changing what the
 * bundle holds. `text` finds the English phrase of an id and passes it through `translate`, which
 * falls back to English. A name that is not there is an ordinary answer, null or empty, rather
 * than an error.
 */
#include "runtime/bundle/Bundle.h"

#include <algorithm>

namespace qm {

Bundle::Bundle(BundleContents contents, void* moduleEntry)
    : contents_(std::move(contents)), moduleEntry_(moduleEntry) {}

const Timeline* Bundle::findClass(std::string_view className) const {
    const auto found = std::ranges::find(contents_.timelines, className, &Timeline::className);
    // An empty name gives null even where a timeline with an empty class name matched the search.
    return className.empty() || found == contents_.timelines.end() ? nullptr : &*found;
}

std::optional<std::string_view> Bundle::sound(std::string_view className) const {
    const auto found = contents_.sounds.find(className);
    if (found == contents_.sounds.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string_view Bundle::translate(std::string_view english, std::string_view context, Language language) const {
    const auto catalogue = contents_.catalogues.find(language);
    if (catalogue == contents_.catalogues.end()) {
        // This hands back the caller's own view, so the result may live no longer than the
        // argument's characters.
        return english;
    }
    // English and context must both match, so one word can have two translations in different
    // contexts.
    const auto entry = catalogue->second.find(Phrase{std::string(english), std::string(context)});
    return entry == catalogue->second.end() ? english : std::string_view(entry->second);
}

std::string Bundle::text(std::string_view id, Language language) const {
    const auto found = contents_.texts.find(id);
    if (found == contents_.texts.end()) {
        return {};
    }
    return std::string(translate(found->second.english, found->second.context, language));
}

} // namespace qm
