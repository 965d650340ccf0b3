#pragma once

#include "runtime/bundle/BundleContents.h"

#include <string_view>

// The JSON files of a bundle.

namespace qm {

/// `manifest.json`: what the bundle is, what it needs of the game, and which other entries it has.
struct Manifest {
    std::string name;
    int contract = 0;
    std::string processor;
    bool module = false;
    std::vector<std::string> pictures; ///< File names, in the order of their indexes.
    std::vector<std::string> sounds;
};

/// `texts.json`. Each language lists its translations in the order of `phrases`, with "" where it has none.
struct TextTable {
    std::map<std::string, Phrase, std::less<>> ids;
    std::vector<Phrase> phrases;
    std::map<std::string, std::vector<std::string>, std::less<>> translations;
};

/// These two exist for `Manifest`, `TextTable` and `std::vector<Timeline>`.
template <typename Document>
std::string toJson(const Document& document);

/// Throws `BadBundle` on what is too long, too deep or of the wrong shape, and on a number that is out of all range.
template <typename Document>
Document fromJson(std::string_view text);

} // namespace qm
