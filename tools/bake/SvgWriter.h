#pragma once

#include "bake/Sources.h"

#include <deque>
#include <set>

namespace qm::bake {

/// Writes elements from any of a bundle's files into one document, with just the definitions that they need.
/// Ids are made unique on the way. An unknown reference is a problem, and its attribute is left out.
class SvgWriter {
public:
    using Names = std::initializer_list<std::string_view>;

    SvgWriter(Sources& sources, Problems& problems) : sources_(sources), problems_(problems) {}

    /// The attributes, each after a space, but for the id and `without`, where "data-" stands for all that start so.
    std::string attributes(const Element& element, Names without = {});

    /// The attributes that a container hands down or applies to its content: not its geometry, opacity or mark-up.
    std::string styling(const Element& container);

    std::string element(const Element& element, Names without = {});
    std::string content(const Element& element);

    /// A `<defs>` with all that has been referred to so far.
    std::string definitions();

private:
    std::string idFor(const Element& target);
    std::string withLocalIds(const Element& element, const std::string& name, const std::string& value);
    std::string placedSymbol(const Element& use, const Element& symbol);
    std::string definition(const Element& target);

    Sources& sources_;
    Problems& problems_;
    std::map<const Element*, std::string> ids_;
    std::set<std::string> taken_;
    std::deque<const Element*> unwritten_;
};

/// ` transform="..."`, or nothing for the identity.
std::string transformAttribute(const Matrix& matrix);

/// A copy of `file` that needs no other, for an SVG editor.
std::string flatten(const fs::path& file, Sources& sources, Problems& problems);

} // namespace qm::bake
