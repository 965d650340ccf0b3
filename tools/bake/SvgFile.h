#pragma once

#include "bake/Element.h"
#include "bake/Values.h"

namespace qm::bake {

/// One SVG source, with `style` spread into attributes and each element checked on its own.
/// A file that cannot be parsed is a problem, and stands as an empty drawing.
class SvgFile {
public:
    SvgFile(const std::filesystem::path& file, Problems& problems);
    SvgFile(const SvgFile&) = delete;

    const Element& root() const { return root_; }
    const std::map<std::string, const Element*, std::less<>>& ids() const { return ids_; }

    /// The elements around `element`, outermost first.
    std::vector<const Element*> ancestorsOf(const Element& element) const;

private:
    void prepare(Element& element, Problems& problems);

    Element root_;
    std::map<std::string, const Element*, std::less<>> ids_;
    std::map<const Element*, const Element*> parents_;
};

/// How a class's root lays its user space onto the class's own coordinates.
struct RootView {
    Matrix matrix;
    Size viewport; ///< What percentages are of.
    Rect box;      ///< The `viewBox` in the class's coordinates.
};

RootView viewOf(const Element& root);

/// False for what only shows where it is referred to, such as a gradient or a symbol.
bool isDrawn(const Element& element);

} // namespace qm::bake
