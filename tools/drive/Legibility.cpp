/*
 * Picks out the showing texts that a player could not read and gives one reason for each.
 * `textFaults` asks the text field first and then measures with `drawnSize`; `describe` turns the
 * result into lines.
 */
#include "drive/Legibility.h"

#include "drive/Finger.h"
#include "runtime/TextField.h"

#include <fmt/format.h>

namespace qm {
namespace {

/// Below this a size counts as the smallest: sizes are shrunk in half steps, and a scale is rarely exact.
constexpr double kRoundingSlack = 0.01;

} // namespace

// The clip must have a text field. The length of (c, d) is the vertical scale even when the clip
// is turned: c = 0 and d = 0.5 draw a size of 20 at 10.
double drawnSize(const Clip& text) {
    const Matrix matrix = text.stageMatrix();
    return text.textField()->fittedSize() * std::hypot(matrix.c, matrix.d);
}

std::vector<TextFault> textFaults(const Stage& stage) {
    std::vector<TextFault> faults;
    for (const Clip* clip : showingClips(stage)) {
        const TextField* field = clip->textField();
        if (!field || field->text().find_first_not_of(" \n") == std::string::npos) {
            continue;
        }
        const auto fault = [&](std::string what) { faults.push_back({clip->path(), field->text(), std::move(what)}); };
        // The first reason found is the only one told, so a text yields at most one fault.
        if (field->lacksGlyphs()) {
            fault("lacks a glyph");
        } else if (field->overflows()) {
            fault("overflows its box");
        } else if (const double size = drawnSize(*clip); size < TextField::smallestSize() - kRoundingSlack) {
            fault(fmt::format("drawn at {:.1f} units", size));
        }
    }
    return faults;
}

std::string describe(const std::vector<TextFault>& faults) {
    std::string lines;
    for (const TextFault& fault : faults) {
        lines += fmt::format("{}{} \"{}\": {}", lines.empty() ? "" : "\n", fault.path, fault.text, fault.fault);
    }
    return lines;
}

} // namespace qm
