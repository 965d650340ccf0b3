#pragma once

#include "runtime/Geometry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The small grammars of attribute values. Each parser throws a `MarkupError` on what it cannot read.

namespace qm::bake {

inline constexpr std::string_view kSpaces = " \t\r\n";

struct Size {
    double width = 0;
    double height = 0;
};

/// The pieces between separators, without empty ones.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = kSpaces);
std::string_view trimmed(std::string_view text);
std::string replaced(std::string text, std::string_view from, std::string_view to);

/// Whether there is anything to translate: a letter of any script outside the `{placeholders}`.
bool hasLetters(std::string_view text);

std::vector<double> parseNumbers(std::string_view text);
double parseNumber(std::string_view text);

/// A whole number from 1 up.
int parseCount(std::string_view text);

/// In units, or as a percentage of `whole`.
double parseLength(std::string_view text, double whole);

std::uint32_t parseColour(std::string_view text);
Matrix parseTransform(std::string_view text);
Rect parseViewBox(std::string_view text);

/// Maps `viewBox` onto a viewport at the origin, as `preserveAspectRatio` says.
Matrix fitViewBox(const Rect& viewBox, Size viewport, std::string_view preserveAspectRatio);

} // namespace qm::bake
