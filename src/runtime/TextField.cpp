/*
 * Works out what a clip's text says and how it is laid out. An override from setText() wins, then
 * a text id, then the baked English, and only the last two have arguments filled in. The setters
 * just store: layout() composes the text on every call and compares it with what it last set.
 */
#include "runtime/TextField.h"

#include "runtime/Clip.h"
#include "runtime/Utf8.h"
#include "runtime/bundle/Bundle.h"
#include "runtime/draw/TextLayout.h"

#include <glib.h>

namespace qm {
namespace {

// Scans once from left to right and does not look inside an inserted value, so braces in an
// argument stay as they are. With only n = 3 known, "{n} of {m}" gives "3 of {m}": an unknown or
// unclosed brace is copied as an ordinary character.
std::string filled(std::string_view pattern, const std::map<std::string, std::string>& arguments) {
    std::string text;
    while (!pattern.empty()) {
        const auto close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
        const auto argument = close == std::string_view::npos
                                  ? arguments.end()
                                  : arguments.find(std::string(pattern.substr(1, close - 1)));
        if (argument == arguments.end()) {
            text += pattern.front();
            pattern.remove_prefix(1);
        } else {
            text += argument->second;
            pattern.remove_prefix(close + 1);
        }
    }
    return text;
}

} // namespace

std::string TextField::text() const {
    if (text_) {
        return *text_;
    }
    if (!textId_.empty()) {
        return filled(clip_.bundle().text(textId_, clip_.language()), arguments_);
    }
    return filled(art_.literal ? art_.english : clip_.bundle().translate(art_.english, art_.context, clip_.language()),
                  arguments_);
}

void TextField::setText(std::string text) {
    text_ = std::move(text);
}

void TextField::setTextId(std::string id) {
    textId_ = std::move(id);
    // A text set earlier would otherwise still win over the id in text().
    text_.reset();
}

void TextField::setArgument(std::string name, std::string value) {
    arguments_[std::move(name)] = std::move(value);
}

bool TextField::overflows() const {
    return layout()->overflows();
}

bool TextField::lacksGlyphs() const {
    return layout()->lacksGlyphs();
}

double TextField::smallestSize() {
    return TextLayout::kSmallestSize;
}

double TextField::fittedSize() const {
    return layout()->size();
}

const std::shared_ptr<const TextLayout>& TextField::layout() const {
    const Language language = art_.language.value_or(clip_.language());
    std::string now = text();
    // A new layout replaces the old one, which is never altered, so whoever copied the pointer
    // keeps a consistent layout.
    if (!layout_ || layout_->text() != now || layout_->language() != language) {
        layout_ = std::make_shared<const TextLayout>(std::move(now), language, art_);
    }
    return layout_;
}

std::string upperCased(std::string_view text) {
    // GLib's upper-casing needs valid UTF-8, so the text is cut at the first bad byte. The byte
    // count is never less than the character count, so valid text is kept whole.
    const std::string valid = firstCharacters(text, int(text.size()));
    const std::unique_ptr<gchar, decltype(&g_free)> upper(g_utf8_strup(valid.c_str(), -1), g_free);
    return upper.get();
}

} // namespace qm
