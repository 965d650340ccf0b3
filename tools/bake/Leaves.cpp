/*
 * Converts elements that carry text, hit or mask data into plain structs, checking the input on
 * the way. For a text field, content and language come first, then `readStyle` fills in the look,
 * and `readBox` places the box by the alignment found there. Shapes are reduced to a list of
 * outline points, whatever their tag. Lengths are read relative to the viewport, except for font
 * sizes and stroke widths.
 */
#include "bake/Leaves.h"

#include <fmt/core.h>

namespace qm::bake {
namespace {

constexpr int kEllipseCorners = 24;

// Callers spell out `Value`, because it cannot be deduced from a braced list. `name` serves only
// the error message.
template <typename Value>
Value choose(std::string_view name, std::string_view word, const std::map<std::string_view, Value>& choices) {
    const auto found = choices.find(word);
    if (found == choices.end()) {
        throw MarkupError(fmt::format("{} cannot be \"{}\"", name, word));
    }
    return found->second;
}

void readStyle(TextArt& art, const Element& text, const Nesting& nesting) {
    const auto style = [&](std::string_view name, std::string_view otherwise = "") {
        return nesting.inherited(text, name, otherwise);
    };
    // `currentColor` stands for the inherited `color` attribute, so it is looked up before
    // parsing.
    const auto colour = [&](std::string_view paint) {
        return parseColour(paint == "currentColor" ? style("color") : paint);
    };
    using enum TextArt::Align;
    art.align = choose<TextArt::Align>("text-anchor", style("text-anchor", "start"),
                                       {{"start", Start}, {"middle", Middle}, {"end", End}});
    art.top = choose<bool>("data-valign", text.get("data-valign", "middle"), {{"top", true}, {"middle", false}});
    art.italic = choose<bool>("font-style", style("font-style", "normal"), {{"italic", true}, {"normal", false}});
    // The default of 100% keeps the size that `art` started with. This must come before the stroke
    // width, which is read relative to the final font size.
    art.size = parseLength(style("font-size", "100%"), art.size);
    const std::string_view weight = style("font-weight", "normal");
    art.weight = weight == "normal" ? 400 : weight == "bold" ? 700 : parseCount(weight);
    // Without a fill anywhere up the nesting, `art.colour` keeps its default.
    if (!style("fill").empty()) {
        art.colour = colour(style("fill"));
    }
    if (style("stroke", "none") != "none") {
        art.outlineColour = colour(style("stroke"));
        art.outlineWidth = parseLength(style("stroke-width", "1"), art.size);
    }
}

// The x coordinate is the text's anchor and y the middle of the box, whatever `data-valign` says.
// With x at 100 and a width of 40, the left edge lies at 100 for start, 80 for middle and 60 for
// end.
Rect readBox(const Element& text, TextArt::Align align, Size viewport) {
    const std::vector<std::string_view> sides = split(text.get("data-box"));
    const Size size = sides.size() == 2
                          ? Size{parseLength(sides[0], viewport.width), parseLength(sides[1], viewport.height)}
                          : Size{};
    if (size.width <= 0 || size.height <= 0) {
        throw MarkupError("data-box takes a width and a height");
    }
    const double before = align == TextArt::Align::Start ? 0 : align == TextArt::Align::Middle ? 0.5 : 1;
    const auto coordinate = [&](const std::string& name, double whole) {
        // `dx` and `dy` are added to the position, each read against the same side of the viewport
        // as its coordinate.
        return parseLength(text.get(name, "0"), whole) + parseLength(text.get("d" + name, "0"), whole);
    };
    return {coordinate("x", viewport.width) - before * size.width, coordinate("y", viewport.height) - size.height / 2,
            size.width, size.height};
}

} // namespace

TextArt readTextField(const Element& text, const Nesting& nesting) {
    // A child without a tag is a run of text; one with a tag, such as a `tspan`, is refused.
    if (std::ranges::any_of(text.children, [](const Element& child) { return !child.tag.empty(); })) {
        throw MarkupError("a text field holds plain text only");
    }
    TextArt art{.english = text.text(), .context = std::string(text.get("data-context"))};
    // Text without letters is literal even when unmarked, and naming a language makes any text
    // literal.
    art.literal = !hasLetters(art.english) || text.hasAny({"data-literal", "data-lang"});
    if (text.has("data-lang")) {
        art.language = languageOfWord(text.get("data-lang"));
        if (!art.language) {
            throw MarkupError(fmt::format("unknown language \"{}\"", text.get("data-lang")));
        }
    }
    if (text.has("data-input")) {
        art.inputLength = parseCount(text.get("data-input"));
    }
    readStyle(art, text, nesting);
    // Needs `art.align`, so it has to follow `readStyle`.
    art.box = readBox(text, art.align, nesting.viewport());
    return art;
}

HitArea readHitArea(const Element& shape, Size viewport) {
    const auto across = [&](std::string_view name) { return parseLength(shape.get(name, "0"), viewport.width); };
    const auto down = [&](std::string_view name) { return parseLength(shape.get(name, "0"), viewport.height); };
    HitArea area;
    if (shape.tag == "rect") {
        const Rect box{across("x"), down("y"), across("width"), down("height")};
        area.outline = {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}};
    } else if (shape.is({"circle", "ellipse"})) {
        // A percentage radius refers to the viewport's diagonal divided by the root of two: for
        // 300 by 400 that is 500 / 1.414, about 353.6. An ellipse does not use this value.
        const double radius = parseLength(shape.get("r", "0"), std::hypot(viewport.width, viewport.height) / M_SQRT2);
        const Matrix oval =
            Matrix::translation(across("cx"), down("cy")) *
            (shape.tag == "circle" ? Matrix::scaling(radius, radius) : Matrix::scaling(across("rx"), down("ry")));
        for (int corner = 0; corner < kEllipseCorners; ++corner) {
            // The rightmost factor applies first: the point (1, 0) is turned by 15 degrees per
            // corner, then stretched and moved. Turning after the stretch would swing the
            // ellipse's axes round instead of tracing its edge.
            area.outline.push_back((oval * Matrix::rotation(360.0 * corner / kEllipseCorners)).map(Point{1, 0}));
        }
    } else if (shape.tag == "polygon") {
        const std::vector<double> numbers = parseNumbers(shape.get("points"));
        // Six numbers make the smallest polygon, a triangle; an odd count would leave an x without
        // its y.
        if (numbers.size() < 6 || numbers.size() % 2 != 0) {
            throw MarkupError("a polygon takes three or more pairs of numbers");
        }
        for (std::size_t index = 0; index < numbers.size(); index += 2) {
            area.outline.push_back({numbers[index], numbers[index + 1]});
        }
    } else {
        throw MarkupError("data-hit belongs on a rect, circle, ellipse or polygon");
    }
    return area;
}

Mask readMask(std::string_view value) {
    const std::vector<double> v = parseNumbers(value);
    if (v.size() != 4 && v.size() != 5) {
        throw MarkupError("data-mask takes \"x y width height\" and, if you like, a radius");
    }
    // Four numbers mean square corners, as the radius is then 0.
    return {{v[0], v[1], v[2], v[3]}, v.size() == 5 ? v[4] : 0};
}

} // namespace qm::bake
