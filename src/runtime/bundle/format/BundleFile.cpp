/*
 * Converts between a `BundleFile` and the bytes of a zip archive. The manifest drives both
 * directions: writing fills its lists while adding entries, and reading takes from the archive the
 * entries that it names. Texts change shape on the way, from one catalogue per language to a table
 * with shared phrases. The reading steps throw `BadBundle`, and `decodeBundle` is where that
 * becomes a `Result`.
 */
#include "runtime/bundle/format/BundleFile.h"

#include "runtime/bundle/BundleLimits.h"
#include "runtime/bundle/format/BadBundle.h"
#include "runtime/bundle/format/Documents.h"
#include "runtime/bundle/format/PictureHeader.h"
#include "runtime/bundle/format/Validation.h"
#include "runtime/bundle/format/Zip.h"

#include <fmt/core.h>

#include <charconv>
#include <set>

namespace qm {
namespace {

constexpr const char* kManifestEntry = "manifest.json";
constexpr const char* kTimelinesEntry = "timelines.json";
constexpr const char* kTextsEntry = "texts.json";
constexpr const char* kModuleEntry = "module.so";

std::string pictureEntry(const std::string& file) {
    return "pictures/" + file;
}

std::string soundEntry(const std::string& className) {
    return "sounds/" + className + ".ogg";
}

// The set merges the phrases of all languages and sorts them, so a phrase that two languages
// translate takes one row. With phrases A and B, a language that has only B gets the column {"",
// "its B"}.
TextTable tableOf(const BundleContents& contents) {
    std::set<Phrase> phrases;
    for (const auto& [language, catalogue] : contents.catalogues) {
        for (const auto& [phrase, translation] : catalogue) {
            phrases.insert(phrase);
        }
    }
    TextTable table{contents.texts, {phrases.begin(), phrases.end()}};
    for (const auto& [language, catalogue] : contents.catalogues) {
        std::vector<std::string>& column = table.translations[std::string(infoOf(language).word)];
        // Each column walks the same set in the same order, which is what ties a row's number to
        // its phrase.
        for (const Phrase& phrase : phrases) {
            column.push_back(catalogue.contains(phrase) ? catalogue.at(phrase) : "");
        }
    }
    return table;
}

void readTexts(TextTable table, BundleContents& contents) {
    contents.texts = std::move(table.ids);
    for (auto& [word, column] : table.translations) {
        const std::optional<Language> language = languageOfWord(word);
        // The equal lengths keep `table.phrases[row]` below within its range.
        require(language && column.size() == table.phrases.size(), "a catalogue does not fit");
        Catalogue& catalogue = contents.catalogues[*language];
        for (std::size_t row = 0; row < column.size(); ++row) {
            // An empty cell is not stored, so that `Bundle::translate` finds no entry and falls
            // back to English.
            if (!column[row].empty()) {
                // `tableOf` writes the phrases sorted, so the end is the right hint. With other
                // orders the hint only costs time, and a repeated phrase keeps its first
                // translation.
                catalogue.emplace_hint(catalogue.end(), table.phrases[row], std::move(column[row]));
            }
        }
    }
}

// Extracting removes the entry from the map, so a name can be taken once; a second request fails
// like a missing entry. An empty entry counts as missing too.
SharedBytes takeShared(SharedZipEntries& entries, const std::string& name) {
    auto entry = entries.extract(name);
    require(entry && !entry.mapped().empty(), "an entry is missing");
    return std::move(entry.mapped());
}

// Copies the bytes, so the result does not depend on the archive's block.
std::string take(SharedZipEntries& entries, const std::string& name) {
    return std::string(takeShared(entries, name).view());
}

/// A picture's file is named after its id.
PictureFile takePicture(SharedZipEntries& entries, const std::string& file) {
    std::uint64_t id = 0;
    // Parsing stops at the dot: "00000000000000ff.png" gives 255. The extension is not looked at,
    // since the type comes from the picture's own bytes.
    const bool named = std::from_chars(file.data(), file.data() + file.size(), id, 16).ec == std::errc{};
    std::optional<PictureFile> picture = identifyPicture(takeShared(entries, pictureEntry(file)), id);
    require(named && picture, "a picture is damaged or too large");
    return std::move(*picture);
}

BundleFile read(std::string_view bytes, const std::shared_ptr<const void>& block) {
    require(bytes.size() <= kMaxBundleBytes, "it is too large");
    SharedZipEntries entries = unzip(bytes, kMaxBundleBytes, block);
    const auto manifest = fromJson<Manifest>(take(entries, kManifestEntry));
    // Checked before the other documents are parsed, because their shape may differ under another
    // contract.
    if (manifest.contract != kContractVersion) {
        throw BadBundle(fmt::format("it is made for contract {}, not {}", manifest.contract, kContractVersion));
    }
    require(manifest.processor == QUILLMARK_PROCESSOR, "it is made for another processor");

    BundleContents contents{manifest.name, fromJson<std::vector<Timeline>>(take(entries, kTimelinesEntry))};
    // The order matters: a picture's index is its position in this list.
    for (const std::string& file : manifest.pictures) {
        contents.pictures.push_back(takePicture(entries, file));
    }
    for (const std::string& sound : manifest.sounds) {
        contents.sounds[sound] = take(entries, soundEntry(sound));
    }
    readTexts(fromJson<TextTable>(take(entries, kTextsEntry)), contents);
    // Runs when `contents` is complete, since it is handed all of it and not just the timelines.
    validateTimelines(contents);
    return {std::move(contents), manifest.module ? take(entries, kModuleEntry) : ""};
}

} // namespace

std::string encodeBundle(const BundleFile& bundle) {
    const BundleContents& contents = bundle.contents;
    Manifest manifest{contents.name, kContractVersion, QUILLMARK_PROCESSOR, !bundle.module.empty()};
    ZipEntries entries{{kTimelinesEntry, toJson(contents.timelines)}, {kTextsEntry, toJson(tableOf(contents))}};
    for (const PictureFile& picture : contents.pictures) {
        // Pads the id to 16 hex digits: id 255 of a JPEG becomes "00000000000000ff.jpg", which
        // `takePicture` turns back into 255.
        manifest.pictures.push_back(fmt::format("{:016x}.{}", picture.id, picture.opaque ? "jpg" : "png"));
        entries[pictureEntry(manifest.pictures.back())] = picture.bytes.view();
    }
    for (const auto& [name, sound] : contents.sounds) {
        manifest.sounds.push_back(name);
        entries[soundEntry(name)] = sound;
    }
    if (manifest.module) {
        entries[kModuleEntry] = bundle.module;
    }
    // Has to follow the loops above, which are still adding names to the manifest.
    entries[kManifestEntry] = toJson(manifest);
    return zip(entries);
}

Result<BundleFile> decodeBundle(std::string_view bytes, const std::shared_ptr<const void>& block) {
    try {
        return read(bytes, block);
    } catch (const BadBundle& fault) {
        return Failure{fmt::format("bad bundle: {}", fault.what())};
    }
}

} // namespace qm
