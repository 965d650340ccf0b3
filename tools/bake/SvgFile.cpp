/*
 * Reads an SVG file into a tree of elements, brings it into one form and reports what the baker
 * does not support. The constructor parses the file, then prepare() goes down the tree once: it
 * turns styles into attributes, checks tags and data attributes, and records ids and parents. Both
 * records point into the tree, so it must not be changed or moved afterwards. viewOf() and
 * isDrawn() read the prepared attributes.
 */
#include "bake/SvgFile.h"

#include <fmt/core.h>

#include <algorithm>

namespace qm::bake {
namespace {

constexpr std::string_view kDrawnTags = "svg g use path rect circle ellipse line polyline polygon text";
// Accepted in a file, but isDrawn() is false for them.
constexpr std::string_view kOtherTags =
    "defs symbol tspan linearGradient radialGradient stop pattern clipPath mask marker filter feBlend feColorMatrix "
    "feComponentTransfer feComposite feConvolveMatrix feDiffuseLighting feDisplacementMap feDistantLight feFlood "
    "feFuncA feFuncB feFuncG feFuncR feGaussianBlur feImage feMerge feMergeNode feMorphology feOffset fePointLight "
    "feSpecularLighting feSpotLight feTile feTurbulence";
// Names without their "data-" prefix. Those in kFieldData are accepted only on a text that has
// data-box.
constexpr std::string_view kGeneralData =
    "name length labels play frames keys pivot class hit button mask resolution baked";
constexpr std::string_view kFieldData = "box valign note context literal lang input";

// Compares whole words, as a plain substring search would accept "fe" or "Gradient".
bool isAmong(std::string_view words, std::string_view word) {
    const std::vector<std::string_view> list = split(words);
    return std::ranges::find(list, word) != list.end();
}

/// Blending has no attribute of its own, so it alone stays in `style`.
void spreadStyle(Element& element) {
    // Taking the node out of the map keeps its string alive for the views below, while the loop
    // writes to the same map, even to a new "style".
    const auto style = element.attributes.extract("style");
    if (!style) {
        return;
    }
    for (const std::string_view declaration : split(trimmed(style.mapped()), ";")) {
        const std::size_t colon = declaration.find(':');
        if (colon == declaration.npos) {
            throw MarkupError(fmt::format("cannot read the style \"{}\"", declaration));
        }
        const std::string name(trimmed(declaration.substr(0, colon)));
        if (name == "mix-blend-mode" || name == "isolation") {
            element.attributes["style"] += fmt::format("{};", declaration);
        } else if (!name.starts_with('-')) {
            // Replaces an attribute of the same name, as a style outranks one in CSS. For example,
            // "fill:red;isolation:isolate" becomes fill="red" and leaves "isolation:isolate;" in
            // the style. Names that start with a hyphen are dropped.
            element.attributes[name] = trimmed(declaration.substr(colon + 1));
        }
    }
}

void checkTag(const Element& element) {
    if (element.tag == "feDropShadow") {
        throw MarkupError("librsvg drops whatever uses feDropShadow; see the kit's filter #cast");
    }
    if (!isAmong(kDrawnTags, element.tag) && !isAmong(kOtherTags, element.tag)) {
        throw MarkupError(fmt::format("<{}> is not supported", element.tag));
    }
    // Text without letters, such as a number, needs neither attribute.
    if (element.tag == "text" && !element.hasAny({"data-box", "data-baked"}) && hasLetters(element.text())) {
        throw MarkupError("a text with letters needs data-box, or data-baked if it is only a picture");
    }
}

void checkDataAttribute(const Element& element, std::string_view name) {
    const std::string_view key = name.substr(std::string_view("data-").size());
    // data-box is in this list itself, so on anything but a text it is refused as well.
    if (isAmong(kFieldData, key)) {
        if (element.tag != "text" || !element.has("data-box")) {
            throw MarkupError(fmt::format("{} belongs on a <text> with data-box", name));
        }
    } else if (!isAmong(kGeneralData, key)) {
        throw MarkupError(fmt::format("unknown attribute {}", name));
    } else if (key == "pivot" && !element.has("data-keys")) {
        throw MarkupError("data-pivot needs data-keys");
    }
}

} // namespace

// A file that cannot be read becomes an empty svg of 1 by 1, so that the run can go on and report
// other problems.
SvgFile::SvgFile(const std::filesystem::path& file, Problems& problems)
    : root_(readXml(file, problems)
                .value_or(Element{.tag = "svg", .attributes = {{"viewBox", "0 0 1 1"}}, .location = {file}})) {
    if (root_.tag != "svg") {
        problems.add(root_.location, "the root must be <svg>");
    }
    prepare(root_, problems);
}

void SvgFile::prepare(Element& element, Problems& problems) {
    // Each check has its own guard, so one mistake does not hide the next. Styles come first
    // because spreading them changes the attribute map, which the loop below walks.
    problems.guard(element.location, [&] { spreadStyle(element); });
    problems.guard(element.location, [&] { checkTag(element); });
    for (const auto& attribute : element.attributes) {
        if (attribute.first.starts_with("data-")) {
            problems.guard(element.location, [&] { checkDataAttribute(element, attribute.first); });
        }
    }
    // The first element with an id keeps it; later ones are only reported.
    if (element.has("id") && !ids_.emplace(element.get("id"), &element).second) {
        problems.add(element.location, fmt::format("the id \"{}\" is used twice", element.get("id")));
    }
    // Must happen before any child's address is stored, since erasing can shift the children that
    // follow. It also spares these tags the check for supported ones.
    std::erase_if(element.children, [](const Element& child) { return child.is({"title", "desc", "metadata"}); });
    for (Element& child : element.children) {
        if (!child.tag.empty()) {
            parents_[&child] = &element;
            prepare(child, problems);
        }
    }
}

// Outermost first, without the element itself. The root has no entry in parents_, which ends the
// loop, so its own list is empty.
std::vector<const Element*> SvgFile::ancestorsOf(const Element& element) const {
    std::vector<const Element*> ancestors;
    for (auto link = parents_.find(&element); link != parents_.end(); link = parents_.find(link->second)) {
        ancestors.insert(ancestors.begin(), link->second);
    }
    return ancestors;
}

RootView viewOf(const Element& root) {
    const Rect viewBox = parseViewBox(root.get("viewBox"));
    const Size size{parseLength(root.get("width", "100%"), viewBox.width),
                    parseLength(root.get("height", "100%"), viewBox.height)};
    // Without width and height the size equals the viewBox, and the box keeps the viewBox's own
    // corner. With a viewBox of "0 0 200 100", a width of 400 and a height of 200, the box becomes
    // {0, 0, 400, 200} and the matrix does the fitting; the viewport stays 200 by 100.
    RootView view{.viewport = {viewBox.width, viewBox.height}, .box = viewBox};
    if (size.width != viewBox.width || size.height != viewBox.height) {
        view.matrix = fitViewBox(viewBox, size, root.get("preserveAspectRatio"));
        view.box = {0, 0, size.width, size.height};
    }
    return view;
}

// Looks at the element alone, not at its ancestors. A display set in a style counts too, since
// spreadStyle() has made it an attribute.
bool isDrawn(const Element& element) {
    return isAmong(kDrawnTags, element.tag) && element.get("display") != "none";
}

} // namespace qm::bake
