/*
 * Parses SVG files on demand and finds the element that a reference in one of them points to.
 * Building a Sources reads the kit and the bundle's lib folder in full, because their ids must be
 * found without a file name; the bundle's other files are only listed by stem until something
 * opens them. The parsed trees stay in files_, and the shelves and callers point into them.
 */
#include "bake/Sources.h"

#include <fmt/core.h>

namespace qm::bake {
namespace {

fs::path normal(const fs::path& path) {
    return fs::absolute(path).lexically_normal();
}

// A sibling folder such as lib2 gives a relative path that starts with "..", so it does not count
// as below lib.
bool isBelow(const fs::path& file, const fs::path& folder) {
    return *file.lexically_relative(folder).begin() != "..";
}

} // namespace

// shelve() goes through open(), so files_ and problems_ must be declared ahead of kit_ and lib_.
Sources::Sources(const fs::path& bundleFolder, const fs::path& kitFolder, Problems& problems)
    : problems_(problems), kitFolder_(normal(kitFolder)), kit_(shelve(kitFolder)), lib_(shelve(bundleFolder / "lib")) {
    for (const fs::path& file : filesBelow(normal(bundleFolder), ".svg")) {
        if (!isBelow(file, normal(bundleFolder / "lib"))) {
            if (const auto [other, added] = classes_.emplace(file.stem(), file); !added) {
                problems_.add({file}, "a class of this name is also in " + other->second.string());
            }
        }
    }
}

Sources::Shelf Sources::shelve(const fs::path& folder) {
    Shelf shelf;
    for (const fs::path& file : filesBelow(folder, ".svg")) {
        for (const auto& [id, element] : open(file).ids()) {
            if (const auto [other, added] = shelf.emplace(id, element); !added) {
                problems_.add(element->location, fmt::format("the id \"{}\" is also in {}", id,
                                                             other->second->location.file.filename().string()));
            }
        }
    }
    return shelf;
}

const SvgFile& Sources::open(const fs::path& file) {
    const fs::path path = normal(file);
    // Parses only when the path is new. A map's nodes do not move, so the element pointers on the
    // shelves outlast later insertions.
    return files_.try_emplace(path, path, problems_).first->second;
}

const Element& Sources::resolve(const Element& from, std::string_view reference) {
    const fs::path& here = from.location.file;
    const std::size_t hash = reference.find('#');
    const fs::path named = reference.substr(0, hash);
    if (hash == reference.npos) {
        const auto found = classes_.find(named.stem());
        if (found == classes_.end()) {
            throw MarkupError(fmt::format("the bundle has no class \"{}\"", reference));
        }
        return open(found->second).root();
    }

    // Searched in order: an id in the referring file hides the same id in lib, which in turn hides
    // the kit's.
    std::vector<const Shelf*> shelves;
    if (named.empty()) {
        // The kit looks the same in every bundle, whatever ids the bundle has chosen.
        shelves = {&open(here).ids(), isBelow(here, kitFolder_) ? &kit_ : &lib_, &kit_};
    } else if (fs::is_regular_file(here.parent_path() / named)) {
        // Relative to the referring file's folder. With no such file the list stays empty, and the
        // reference ends up as unknown.
        shelves = {&open(here.parent_path() / named).ids()};
    }
    for (const Shelf* shelf : shelves) {
        if (const auto found = shelf->find(reference.substr(hash + 1)); found != shelf->end()) {
            return *found->second;
        }
    }
    throw MarkupError(fmt::format("unknown reference \"{}\"", reference));
}

bool placesClass(const Element& element) {
    return element.tag == "use" && element.get("href").find('#') == std::string_view::npos;
}

} // namespace qm::bake
