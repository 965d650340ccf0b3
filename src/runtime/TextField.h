#pragma once

#include "runtime/Timeline.h"

#include <map>
#include <memory>

namespace qm {

class Clip;
class TextLayout;

/// The text of a clip: what it says in the current language, and how that is set in its box.
class TextField {
public:
    TextField(const Clip& clip, const TextArt& art) : clip_(clip), art_(art) {}

    const TextArt& art() const { return art_; }
    bool editable() const { return art_.inputLength > 0; }

    /// Translated, with its placeholders filled.
    std::string text() const;
    void setText(std::string text);
    void setTextId(std::string id);
    void setArgument(std::string name, std::string value);

    /// It does not fit its box at the smallest size allowed, or a font lacks one of its characters.
    bool overflows() const;
    /// A font lacks one of its characters.
    bool lacksGlyphs() const;
    /// No text is shrunk below this, in its own units.
    static double smallestSize();
    /// The size it is drawn at, after shrinking, in its own units.
    double fittedSize() const;

    /// Made when first needed, and again when the text or the language has changed.
    const std::shared_ptr<const TextLayout>& layout() const;

private:
    const Clip& clip_;
    const TextArt& art_;
    std::optional<std::string> text_;
    std::string textId_;
    std::map<std::string, std::string> arguments_;
    mutable std::shared_ptr<const TextLayout> layout_;
};

/// Upper-cases UTF-8 text in any script.
std::string upperCased(std::string_view text);

} // namespace qm
