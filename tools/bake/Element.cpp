/*
 * Reads an XML file into a tree of elements that own their strings and know their lines, so that
 * nothing refers to the parser's document afterwards. `readXml` parses the bytes and lets a
 * `Reader` copy the nodes. The `Reader` indexes the line breaks of the same bytes beforehand,
 * because the parser gives only offsets.
 */
#include "bake/Element.h"

#include "bake/Disk.h"
#include "bake/Values.h"

#include <pugixml.hpp>

#include <algorithm>

namespace qm::bake {
namespace {

class Reader {
public:
    Reader(const fs::path& file, std::string_view source, Problems& problems) : file_(file), problems_(problems) {
        for (std::size_t at = source.find('\n'); at != source.npos; at = source.find('\n', at + 1)) {
            lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    Location locate(std::ptrdiff_t offset) const {
        return {file_, 1 + static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin())};
    }

    Element read(pugi::xml_node node) const {
        Element element{.tag = node.name(), .characters = node.value(), .location = locate(node.offset_debug())};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // Renamed before the prefix test, which would drop it. An element with both spellings
            // is reported as a duplicate, and the first value stays.
            const std::string name = attribute.name() == std::string_view("xlink:href") ? "href" : attribute.name();
            if (!isPrefixed(name) && !element.attributes.emplace(name, attribute.value()).second) {
                problems_.add(element.location, name + " is given twice");
            }
        }
        for (const pugi::xml_node child : node.children()) {
            // A prefixed element goes with all that it contains.
            if (!isPrefixed(child.name())) {
                element.children.push_back(read(child));
            }
        }
        return element;
    }

private:
    static bool isPrefixed(std::string_view name) { return name.find(':') != name.npos; }

    const fs::path& file_;
    Problems& problems_;
    std::vector<std::ptrdiff_t> lineEnds_;
};

std::string allCharacters(const Element& element) {
    std::string characters = element.characters;
    for (const Element& child : element.children) {
        characters += allCharacters(child);
    }
    return characters;
}

} // namespace

bool Element::is(std::initializer_list<std::string_view> tags) const {
    return std::ranges::find(tags, tag) != tags.end();
}

bool Element::hasAny(std::initializer_list<std::string_view> names) const {
    return std::ranges::any_of(names, [this](std::string_view name) { return has(name); });
}

std::string_view Element::get(std::string_view name, std::string_view otherwise) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? otherwise : std::string_view(found->second);
}

std::string Element::text() const {
    const std::string raw = allCharacters(*this);
    std::string collapsed;
    for (const std::string_view word : split(raw)) {
        collapsed += collapsed.empty() ? "" : " ";
        collapsed += word;
    }
    // The breaks are made after collapsing, which would turn them into spaces. One space on either
    // side goes too, so `Open \n door` becomes two lines without stray spaces.
    return replaced(replaced(replaced(collapsed, "\\n", "\n"), " \n", "\n"), "\n ", "\n");
}

std::optional<Element> readXml(const fs::path& file, Problems& problems) {
    const std::string source = readFile(file);
    const Reader reader(file, source, problems);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(source.data(), source.size());
    if (!result) {
        problems.add(reader.locate(result.offset), result.description());
        return std::nullopt;
    }
    return reader.read(document.document_element());
}

} // namespace qm::bake
