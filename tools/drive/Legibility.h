#pragma once

#include "runtime/Stage.h"

namespace qm {

/// A showing text that a player cannot read in full.
struct TextFault {
    std::string path;
    std::string text;
    std::string fault; ///< "overflows its box", "lacks a glyph" or "drawn at 9.5 units"
};

/// The size of a text's letters on the stage: its fitted size times its clip's scale down the stage.
double drawnSize(const Clip& text);

/// Each showing text that overflows its box, lacks a glyph in its font, or is drawn smaller than
/// `TextField::smallestSize()` stage units. A text shrinks in its own units, so a box drawn at half size shows its
/// smallest letters at half of that.
std::vector<TextFault> textFaults(const Stage& stage);

/// One fault a line: `path "text": fault`.
std::string describe(const std::vector<TextFault>& faults);

} // namespace qm
