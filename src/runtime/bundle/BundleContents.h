#pragma once

#include "runtime/Language.h"
#include "runtime/Timeline.h"
#include "runtime/bundle/SharedBytes.h"

#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qm {

/// A baked picture, still encoded. The loader has checked that its header gives this size.
struct PictureFile {
    SharedBytes bytes;
    int width = 0;
    int height = 0;
    bool opaque = false;  ///< A JPEG; a PNG otherwise.
    std::uint64_t id = 0; ///< A hash of the bytes: the same picture has the same id in every bundle.
};

/// What a catalogue is asked for.
struct Phrase {
    std::string english;
    std::string context;

    friend auto operator<=>(const Phrase&, const Phrase&) = default;
};

using Catalogue = std::map<Phrase, std::string>;

/// Everything in a bundle but its native module, as plain data.
struct BundleContents {
    std::string name;
    std::vector<Timeline> timelines;
    std::vector<PictureFile> pictures;
    std::map<std::string, std::string, std::less<>> sounds; ///< Ogg files by class name.
    std::map<std::string, Phrase, std::less<>> texts;       ///< By id.
    std::map<Language, Catalogue> catalogues;
};

} // namespace qm
