/*
 * Reads attribute values from small pieces up: split() cuts a text, parseNumbers() reads the
 * pieces, and lengths, transforms and view boxes build on that. Input that does not fit ends in a
 * `MarkupError` and not in a default value. The functions keep no state between calls. The views
 * that split() and trimmed() return point into the caller's text, which has to outlive them.
 */
#include "bake/Values.h"

#include "bake/Problems.h"

#include <fmt/core.h>
#include <glib.h>

#include <charconv>

namespace qm::bake {
namespace {

constexpr std::string_view kListSeparators = " \t\r\n,";

[[noreturn]] void expected(std::string_view what, std::string_view text) {
    throw MarkupError(fmt::format("expected {}, found \"{}\"", what, text));
}

Matrix transformStep(std::string_view name, const std::vector<double>& v) {
    const std::size_t count = v.size();
    if (name == "translate" && (count == 1 || count == 2)) {
        return Matrix::translation(v[0], count == 2 ? v[1] : 0);
    }
    if (name == "scale" && (count == 1 || count == 2)) {
        // One number scales both ways, since back() is then the first as well.
        return Matrix::scaling(v[0], v.back());
    }
    if (name == "rotate" && count == 1) {
        return Matrix::rotation(v[0]);
    }
    if (name == "rotate" && count == 3) {
        // Read from the right: the centre is moved to the origin, the turn is made there, and the
        // centre is moved back.
        return Matrix::translation(v[1], v[2]) * Matrix::rotation(v[0]) * Matrix::translation(-v[1], -v[2]);
    }
    if ((name == "skewX" || name == "skewY") && count == 1) {
        const double slope = std::tan(v[0] * M_PI / 180);
        // `.c` is what y adds to x, and `.b` what x adds to y. skewX(45) has a slope of 1, so a
        // point at y = 10 moves 10 along x.
        return name == "skewX" ? Matrix{.c = slope} : Matrix{.b = slope};
    }
    if (name == "matrix" && count == 6) {
        return {v[0], v[1], v[2], v[3], v[4], v[5]};
    }
    throw MarkupError(fmt::format("there is no transform \"{}\" of {} numbers", name, count));
}

} // namespace

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = text.find_first_not_of(separators); start != text.npos;) {
        // At the last piece `end` may be npos. substr() then stops at the end of the text, and the
        // next search finds nothing, which ends the loop.
        const std::size_t end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(kSpaces);
    return start == text.npos ? "" : text.substr(start, text.find_last_not_of(kSpaces) + 1 - start);
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind what was put in, so replacing "&" by "&amp;" comes to an end.
    // `from` must not be empty, since an empty text is found everywhere.
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool hasLetters(std::string_view text) {
    // The GLib calls in the loop step and read without checking, so the text has to be known as
    // valid UTF-8 before it starts.
    if (!g_utf8_validate_len(text.data(), text.size(), nullptr) && !text.empty()) {
        throw MarkupError("the text is not UTF-8");
    }
    bool inPlaceholder = false;
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        // The closing brace ends the placeholder and is no letter itself: "{name}: 3" has no
        // letters to translate, "{n} left" has. A brace that is not closed hides all that follows.
        inPlaceholder = *at == '{' || (inPlaceholder && *at != '}');
        if (!inPlaceholder && g_unichar_isalpha(g_utf8_get_char(at))) {
            return true;
        }
    }
    return false;
}

std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string_view piece : split(text, kListSeparators)) {
        // A sign or a second point starts the next number: "1-2.5.5" is three.
        for (const char* at = piece.begin(); at != piece.end();) {
            double number = 0;
            // from_chars() takes no leading plus, so that is stepped over. It does take "inf" and
            // "nan", which the isfinite() check turns away.
            const auto [end, error] = std::from_chars(at + (*at == '+' ? 1 : 0), piece.end(), number);
            if (error != std::errc{} || !std::isfinite(number)) {
                expected("a number", piece);
            }
            numbers.push_back(number);
            at = end;
        }
    }
    return numbers;
}

double parseNumber(std::string_view text) {
    const std::vector<double> numbers = parseNumbers(text);
    if (numbers.size() != 1) {
        expected("one number", text);
    }
    return numbers[0];
}

int parseCount(std::string_view text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
    // Without the check of `end`, "3px" and "3.5" would pass as 3. A number too large for an int
    // comes back as an error.
    if (error != std::errc{} || end != text.end() || count < 1) {
        expected("a whole number from 1 up", text);
    }
    return count;
}

double parseLength(std::string_view text, double whole) {
    // "25%" of 80 is 20. A unit other than px, as in "2em", fails in parseNumber().
    if (text.ends_with('%')) {
        return parseNumber(text.substr(0, text.size() - 1)) * whole / 100;
    }
    return parseNumber(text.ends_with("px") ? text.substr(0, text.size() - 2) : text);
}

std::uint32_t parseColour(std::string_view text) {
    std::uint32_t value = 0;
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7) ||
        std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end()) {
        expected("a colour as #rgb or #rrggbb", text);
    }
    // The short form doubles each digit: 0x1af is spread out to 0x10a0f, and times 0x11 that gives
    // 0x11aaff.
    return text.size() == 7 ? value : ((value & 0xf00) << 8 | (value & 0xf0) << 4 | (value & 0xf)) * 0x11;
}

Matrix parseTransform(std::string_view text) {
    Matrix matrix;
    // The text is trimmed first because a space behind the last bracket would count as a step
    // without a name. An empty text has no steps and gives the identity.
    for (const std::string_view step : split(trimmed(text), ")")) {
        const std::size_t open = step.find('(');
        const std::vector<std::string_view> name = split(step.substr(0, open), kListSeparators);
        if (open == step.npos || name.size() != 1) {
            expected("a transform", text);
        }
        // Later steps go on the right and so act on a point first: "translate(10) scale(2)" takes
        // x = 1 to 12.
        matrix = matrix * transformStep(name[0], parseNumbers(step.substr(open + 1)));
    }
    return matrix;
}

Rect parseViewBox(std::string_view text) {
    const std::vector<double> v = parseNumbers(text);
    // fitViewBox() divides by the width and the height, so neither may be 0.
    if (v.size() != 4 || v[2] <= 0 || v[3] <= 0) {
        expected("a viewBox as \"x y width height\"", text);
    }
    return {v[0], v[1], v[2], v[3]};
}

Matrix fitViewBox(const Rect& viewBox, Size viewport, std::string_view preserveAspectRatio) {
    const auto says = [&](std::string_view word) { return preserveAspectRatio.find(word) != std::string_view::npos; };
    double scaleX = viewport.width / viewBox.width;
    double scaleY = viewport.height / viewBox.height;
    if (!says("none")) {
        // A box of 100 by 50 in a viewport of 200 by 200 has scales of 2 and 4. The smaller leaves
        // 100 of the height free, and centring moves the box down by 50. With "slice" the scale is
        // 4, and the box sticks out by 100 on the left and on the right.
        scaleX = scaleY = says("slice") ? std::max(scaleX, scaleY) : std::min(scaleX, scaleY);
    }
    const double alignX = says("xMin") ? 0 : says("xMax") ? 1 : 0.5;
    const double alignY = says("YMin") ? 0 : says("YMax") ? 1 : 0.5;
    return Matrix::translation((viewport.width - viewBox.width * scaleX) * alignX,
                               (viewport.height - viewBox.height * scaleY) * alignY) *
           Matrix::scaling(scaleX, scaleY) * Matrix::translation(-viewBox.x, -viewBox.y);
}

} // namespace qm::bake
