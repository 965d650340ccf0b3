/*
 * Writes SVG elements back out as text and gathers, through the ids it hands out, the definitions
 * that they refer to. Writing an attribute that holds a reference calls idFor(), which queues the
 * target; definitions() then empties that queue, and what it writes may queue more. So content has
 * to be written before definitions() is called, although it stands later in the document. The id
 * map, the taken ids and the queue last as long as the writer, so one writer serves one document.
 */
#include "bake/SvgWriter.h"

#include <fmt/core.h>

#include <algorithm>

namespace qm::bake {
namespace {

// The ampersand goes first, or the ones in the later entities would be escaped again and `<` would
// end as `&amp;lt;`.
std::string escaped(const std::string& text) {
    return replaced(replaced(replaced(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

} // namespace

std::string SvgWriter::idFor(const Element& target) {
    const auto [entry, added] = ids_.try_emplace(&target, target.get("id", target.location.file.stem().string()));
    // Only a target's first reference gets in here, so it is queued once, and elements that refer
    // to each other in a circle do not queue for ever. A second target with the id "a" becomes
    // "a_", a third "a__".
    if (added) {
        while (!taken_.insert(entry->second).second) {
            entry->second += '_';
        }
        unwritten_.push_back(&target);
    }
    return entry->second;
}

std::string SvgWriter::withLocalIds(const Element& element, const std::string& name, const std::string& value) {
    if (name == "href") {
        return "#" + idFor(sources_.resolve(element, value));
    }
    constexpr std::string_view kOpen = "url(";
    std::string result = value;
    // `url('b.svg#g')` becomes `url(#g)` if that id is free. Only the part between the brackets is
    // replaced, so a fallback colour behind it stays, and the search goes on for further
    // references.
    for (std::size_t at = result.find(kOpen); at != result.npos; at = result.find(kOpen, at)) {
        at += kOpen.size();
        const std::size_t length = result.find(')', at) - at;
        const std::string reference = replaced(replaced(result.substr(at, length), "'", ""), "\"", "");
        result.replace(at, length, "#" + idFor(sources_.resolve(element, trimmed(reference))));
    }
    return result;
}

std::string SvgWriter::attributes(const Element& element, Names without) {
    std::string written;
    for (const auto& attribute : element.attributes) {
        const std::string& name = attribute.first;
        const auto covers = [&](std::string_view left) {
            return left.ends_with('-') ? name.starts_with(left) : name == left;
        };
        // The id is left to definition(), which writes the unique one, and xmlns to flatten().
        if (name != "id" && name != "xmlns" && std::ranges::none_of(without, covers)) {
            // The reference is resolved before anything is appended, so a failure drops the whole
            // attribute and not half of it.
            problems_.guard(element.location, [&] {
                written += fmt::format(" {}=\"{}\"", name, escaped(withLocalIds(element, name, attribute.second)));
            });
        }
    }
    return written;
}

std::string SvgWriter::styling(const Element& container) {
    return attributes(container, {"x", "y", "width", "height", "href", "viewBox", "preserveAspectRatio", "overflow",
                                  "transform", "opacity", "visibility", "cursor", "pointer-events", "data-"});
}

std::string SvgWriter::element(const Element& element, Names without) {
    if (element.tag.empty()) {
        return escaped(element.characters);
    }
    if (element.tag == "use") {
        const Element* target = nullptr;
        problems_.guard(element.location, [&] { target = &sources_.resolve(element, element.get("href")); });
        if (target != nullptr && target->tag == "symbol") {
            return placedSymbol(element, *target);
        }
    }
    // Without a `fill` of its own, the element would take an inherited one or SVG's default black,
    // and be seen.
    const std::string_view unseen = element.has("data-hit") && !element.has("fill") ? R"( fill="none")" : "";
    const std::string head = attributes(element, without);
    return fmt::format("<{0}{1}{2}>{3}</{0}>", element.tag, head, unseen, content(element));
}

/// librsvg gives a symbol without a `viewBox` no viewport for its percentages, so the viewport is spelt out.
std::string SvgWriter::placedSymbol(const Element& use, const Element& symbol) {
    const auto only = [](const Element& source, Names names) {
        Element part;
        for (const std::string_view name : names) {
            if (source.has(name)) {
                part.attributes.emplace(name, source.get(name));
            }
        }
        return part;
    };
    Element viewport = only(use, {"width", "height"});
    // merge() keeps the entries that are there already, so the size on the `use` wins: a width of
    // 10 on it and 20 by 5 on the symbol give 10 by 5.
    viewport.attributes.merge(
        only(symbol, {"width", "height", "viewBox", "preserveAspectRatio", "overflow"}).attributes);
    const std::string look = attributes(use, {"transform", "x", "y", "width", "height", "href"});
    // The `use` is taken apart into nested elements: its transform is outermost, then its x and y,
    // then the rest of its attributes for the symbol's content to inherit. definition() writes the
    // symbol as a plain group, so the inner `svg` has to carry the size and the `viewBox`.
    return fmt::format(R"(<g{}><svg{} overflow="visible"><g{}><svg{}><use href="#{}"/></svg></g></svg></g>)",
                       attributes(only(use, {"transform"})), attributes(only(use, {"x", "y"})), look,
                       attributes(viewport), idFor(symbol));
}

std::string SvgWriter::content(const Element& parent) {
    // In a container, what is not drawn is left to definitions(), which writes it if something
    // refers to it. Elsewhere each child counts, such as a gradient's stops, and no line break is
    // added, since it could show as a space within a text.
    const bool isContainer = parent.is({"svg", "g", "symbol"});
    std::string written;
    for (const Element& child : parent.children) {
        if (!isContainer || isDrawn(child)) {
            written += element(child) + (isContainer ? "\n" : "");
        }
    }
    return written;
}

std::string SvgWriter::definition(const Element& target) {
    const std::vector<const Element*> ancestors = sources_.open(target.location.file).ancestorsOf(target);
    const std::string id = ids_.at(&target);
    if (ancestors.empty() || target.tag == "symbol") {
        // A root becomes a group, so its view has to be written as a transform. A symbol gets
        // none, as the viewport in placedSymbol() does that mapping. styling() leaves the opacity
        // out, so it is put back here.
        const std::string head = transformAttribute(ancestors.empty() ? viewOf(target).matrix : Matrix{}) +
                                 fmt::format(" opacity=\"{}\"", target.get("opacity", "1")) + styling(target);
        return fmt::format("<g id=\"{}\"{}>{}</g>", id, head, content(target));
    }
    // The id goes right behind the tag's name: for `<path` that is at 1 + 4 = 5.
    std::string written = element(target).insert(1 + target.tag.size(), fmt::format(" id=\"{}\"", id));
    // What `use` places inherits from the `use`; anything else inherits from where it was written.
    if (!isDrawn(target)) {
        // Going from the innermost ancestor outwards puts each group around the one before, so the
        // nearest ancestor's styles win, as in the source.
        for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend(); ++ancestor) {
            if (const std::string inherited = styling(**ancestor); !inherited.empty()) {
                written = fmt::format("<g{}>{}</g>", inherited, written);
            }
        }
    }
    return written;
}

std::string SvgWriter::definitions() {
    std::string written = "<defs>\n";
    // Writing one definition can queue others at the back, so the loop ends only when nothing new
    // is referred to. A definition that fails is left out whole, as it is appended once complete.
    for (; !unwritten_.empty(); unwritten_.pop_front()) {
        const Element& target = *unwritten_.front();
        problems_.guard(target.location, [&] { written += definition(target) + "\n"; });
    }
    return written + "</defs>\n";
}

std::string transformAttribute(const Matrix& m) {
    return m == Matrix{} ? ""
                         : fmt::format(R"x( transform="matrix({:.9g} {:.9g} {:.9g} {:.9g} {:.9g} {:.9g})")x", m.a, m.b,
                                       m.c, m.d, m.tx, m.ty);
}

std::string flatten(const fs::path& file, Sources& sources, Problems& problems) {
    const Element& root = sources.open(file).root();
    SvgWriter writer(sources, problems);
    const std::string head = writer.attributes(root);
    const std::string body = writer.content(root);
    return fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\"{}>\n{}{}</svg>\n", head, writer.definitions(), body);
}

} // namespace qm::bake
