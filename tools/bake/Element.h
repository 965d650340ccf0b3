#pragma once

#include "bake/Problems.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::bake {

/// A node of an XML source that remembers where it was written.
struct Element {
    std::string tag; ///< Empty for a run of characters.
    std::string characters;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<Element> children;
    Location location;

    bool is(std::initializer_list<std::string_view> tags) const;
    bool has(std::string_view name) const { return attributes.contains(name); }
    bool hasAny(std::initializer_list<std::string_view> names) const;
    std::string_view get(std::string_view name, std::string_view otherwise = "") const;

    /// All the characters inside it, with white space collapsed and `\n` made a line break.
    std::string text() const;
};

/// The root element, without comments and what editors keep under their own prefixes.
/// Nothing, and a problem, when the file is not well formed.
std::optional<Element> readXml(const std::filesystem::path& file, Problems& problems);

} // namespace qm::bake
