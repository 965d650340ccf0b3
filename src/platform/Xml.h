#pragma once

#include "platform/Result.h"

#include <map>
#include <string_view>
#include <vector>

namespace qm {

/// Descriptors are a few lines long; fetch them with this cap.
inline constexpr std::size_t kMaxXmlBytes = 64 * 1024;

/// An element of a small XML document. What is missing reads as empty, so lookups can be chained.
struct XmlElement {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<XmlElement> children;

    /// The first child of that name, or an element without a name.
    const XmlElement& child(std::string_view childName) const;
    std::string attribute(std::string_view attributeName) const;
};

/// The root element. Fails on a document that is malformed, longer than `kMaxXmlBytes` or nested too deeply.
Result<XmlElement> parseXml(std::string_view document);

} // namespace qm
