#pragma once

#include "bake/Disk.h"
#include "bake/SvgFile.h"

namespace qm::bake {

/// The SVG files that one bundle can see, and the references between them.
class Sources {
public:
    Sources(const fs::path& bundleFolder, const fs::path& kitFolder, Problems& problems);

    /// The bundle's class files by class name.
    const std::map<std::string, fs::path>& classes() const { return classes_; }

    /// Reads each file once.
    const SvgFile& open(const fs::path& file);

    /// What `#id` or `other.svg#id` means at `from`; for `Class.svg`, the root of that class.
    /// Throws a `MarkupError` when there is no such thing.
    const Element& resolve(const Element& from, std::string_view reference);

private:
    using Shelf = std::map<std::string, const Element*, std::less<>>;

    Shelf shelve(const fs::path& folder);

    Problems& problems_;
    std::map<fs::path, SvgFile> files_;
    std::map<std::string, fs::path> classes_;
    fs::path kitFolder_;
    Shelf kit_;
    Shelf lib_;
};

/// True for `<use href="Class.svg">`.
bool placesClass(const Element& element);

} // namespace qm::bake
