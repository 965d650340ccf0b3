/*
 * Parses a short document with pugixml and copies its elements into `XmlElement` values that own
 * their text, so the parser's tree can go when `parseXml` returns.
 */
#include "platform/Xml.h"

#include <pugixml.hpp>

#include <algorithm>

namespace qm {
namespace {

// The root counts as 1, so an element on level 33 fails the document.
constexpr int kMaxDepth = 32;

bool copyElement(pugi::xml_node node, XmlElement& element, int depth) {
    element.name = node.name();
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // `emplace` keeps the first of two attributes with the same name.
        element.attributes.emplace(attribute.name(), attribute.value());
    }
    // Text and comments are passed over, and the first element nested too deeply ends the copying.
    return std::all_of(node.begin(), node.end(), [&](pugi::xml_node child) {
        return child.type() != pugi::node_element ||
               (depth < kMaxDepth && copyElement(child, element.children.emplace_back(), depth + 1));
    });
}

} // namespace

const XmlElement& XmlElement::child(std::string_view childName) const {
    // Static, so that the reference stays valid after the call and a chain of lookups can go on
    // from it.
    static const XmlElement kMissing;
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? kMissing : *found;
}

std::string XmlElement::attribute(std::string_view attributeName) const {
    const auto found = attributes.find(attributeName);
    return found == attributes.end() ? std::string() : found->second;
}

Result<XmlElement> parseXml(std::string_view document) {
    if (document.size() > kMaxXmlBytes) {
        return Failure{"the XML document is too long"};
    }
    pugi::xml_document parsed;
    if (const pugi::xml_parse_result result = parsed.load_buffer(document.data(), document.size()); !result) {
        return Failure{std::string("malformed XML: ") + result.description()};
    }
    XmlElement root;
    if (!copyElement(parsed.document_element(), root, 1)) {
        return Failure{"the XML document is nested too deeply"};
    }
    return root;
}

} // namespace qm
