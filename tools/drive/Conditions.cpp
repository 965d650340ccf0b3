/*
 * Judges a condition, given as words, against what is being driven, and tells what was found when
 * it does not hold. judge() picks the rule by the first word: those about a clip go on to
 * judgeClip(), and a word without a rule of its own is looked up as a dotted path in the driver's
 * state.
 */
#include "drive/Conditions.h"

#include "drive/Finger.h"
#include "drive/Legibility.h"
#include "drive/Reports.h"
#include "runtime/TextField.h"

#include <nlohmann/json.hpp>

namespace qm {
namespace {

// `found` is filled in whether or not the condition holds, because "not" turns only `holds` around
// and passes the text on.
struct Verdict {
    bool holds = false;
    std::string found;
};

/// A text is compared as it stands, anything else as JSON.
Verdict equals(const Json& found, std::string_view wanted) {
    // `3` matches both the number 3 and the text "3". Words that are not JSON parse to a discarded
    // value, which equals nothing, so `open` can match only a text.
    const bool same = (found.is_string() && found.get<std::string>() == wanted) ||
                      found == Json::parse(wanted, nullptr, /*allow_exceptions=*/false);
    return {same, "it is " + lineOf(found)};
}

/// Null where the dotted path leads nowhere.
Json memberOf(const Json& json, std::string_view path) {
    const std::size_t dot = path.find('.');
    // For "a.b", `a` is looked up here and "b" in what that gave. What is not an object gives null
    // at each further step, so comparing a missing member with `null` holds.
    const Json member = json.is_object() ? json.value(std::string(path.substr(0, dot)), Json()) : Json();
    return dot == std::string_view::npos ? member : memberOf(member, path.substr(dot + 1));
}

Verdict anyHolds(const std::vector<std::string>& texts, std::string_view part) {
    // An empty part is found in any text, so it holds as soon as there is one.
    const auto holdsPart = [&](const std::string& text) { return text.find(part) != std::string::npos; };
    return {std::ranges::any_of(texts, holdsPart), "there were " + lineOf(texts)};
}

std::vector<std::string> showingTexts(const Stage& stage) {
    std::vector<std::string> texts;
    for (const Clip* clip : showingClips(stage)) {
        if (const TextField* field = clip->textField()) {
            texts.push_back(field->text());
        }
    }
    return texts;
}

Verdict judgeClip(const Driver& driver, std::string_view what, Words words) {
    const std::string_view tail = words.next();
    const std::vector<Clip*> matches = clipsAt(driver.stage(), tail);
    // An absent clip fails each of these conditions, so "not tappable" holds for it.
    if (matches.empty()) {
        return {false, "it is not showing"};
    }
    Clip& clip = *matches.front();
    if (what == "visible") {
        return {true, clip.path() + " is showing"};
    }
    if (what == "tappable") {
        const bool reached = driver.reach(tail).has_value();
        return {reached, (reached ? "a tap reaches " : "no tap reaches ") + clip.path()};
    }
    return equals(what == "frame" ? Json(clip.currentFrame())
                                  : Json(what == "label" ? clip.currentLabel() : textIn(clip)),
                  words.rest());
}

Verdict judge(Driver& driver, Words words) {
    const std::string_view what = words.next();
    if (what == "not") {
        const Verdict verdict = judge(driver, words);
        return {!verdict.holds, verdict.found};
    }
    if (what == "visible" || what == "tappable" || what == "frame" || what == "label" || what == "text") {
        return judgeClip(driver, what, words);
    }
    if (what == "reads") {
        return anyHolds(showingTexts(driver.stage()), words.rest());
    }
    if (what == "fits") {
        const std::vector<TextFault> faults = textFaults(driver.stage());
        return {faults.empty(), "these do not fit: " + describe(faults)};
    }
    if (what == "link" || what == "sound") {
        return anyHolds(what == "link" ? driver.outbox().links : driver.outbox().sounds, words.rest());
    }
    if (what == "saved") {
        // A statement of its own, because the path has to be taken from the words before rest()
        // is, and C++ does not fix the order in which arguments are evaluated.
        const Json found = memberOf(mainSaveOf(driver), words.next());
        return equals(found, words.rest());
    }
    const Json state = stateOf(driver);
    // A mistyped name throws, since a plain failure would become a success under "not". Only the
    // first part of the path is checked; a member missing further down counts as null.
    if (!state.contains(what.substr(0, what.find('.')))) {
        throw DriveError("there is no condition " + std::string(what));
    }
    return equals(memberOf(state, what), words.rest());
}

} // namespace

std::optional<std::string> unmet(Driver& driver, Words condition) {
    Verdict verdict = judge(driver, condition);
    return verdict.holds ? std::nullopt : std::optional(std::move(verdict.found));
}

} // namespace qm
