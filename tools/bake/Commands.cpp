/*
 * Carries out the baker's commands, each a pipeline from source files to one kind of output: a
 * bundle, a bundle with its module, a still, a flattened drawing or refreshed catalogues.
 * `draftBundle` does the reading that baking and catalogues share: it compiles the classes and
 * adds the texts, and what follows works on the draft. Faults in the sources gather in `problems`,
 * so that one run can report many, and they keep some commands from writing but not others.
 */
#include "bake/Commands.h"

#include "bake/Catalogues.h"
#include "bake/Oven.h"
#include "bake/SvgWriter.h"
#include "runtime/bundle/format/BundleFile.h"

#include <fmt/core.h>

namespace qm::bake {
namespace {

// Made canonical first, as the `filename` of "hud/" is empty and that of "." is a dot.
std::string bundleName(const fs::path& folder) {
    return fs::canonical(folder).filename();
}

fs::path catalogueFolder(const fs::path& folder, const Workshop& workshop) {
    return (fs::is_directory(folder / "translations") ? folder : workshop.content) / "translations";
}

/// What a file can see: its bundle is the folder around it that has the kit for a neighbour, or else its own.
Sources sourcesAround(const fs::path& svg, const Workshop& workshop, Problems& problems) {
    const fs::path own = fs::canonical(svg).parent_path();
    // For `content/hud/parts/a.svg` and a kit in `content/kit`, the climb passes
    // `content/hud/parts` and stops at `content/hud`. The path is canonical, so the loop ends at
    // the root at the latest.
    for (fs::path folder = own; folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder.parent_path() / "kit")) {
            return {folder, folder.parent_path() / "kit", problems};
        }
    }
    return {own, workshop.content / "kit", problems};
}

void readTexts(const fs::path& file, Draft& draft, Problems& problems) {
    // A bundle need not have this file: an empty element has no children to read.
    const Element root = fs::exists(file) ? readXml(file, problems).value_or(Element{}) : Element{};
    for (const Element& text : root.children) {
        problems.guard(text.location, [&] {
            const auto known = [](const auto& attribute) {
                return attribute.first == "id" || attribute.first == "note" || attribute.first == "context";
            };
            if (text.tag != "text" || !text.has("id") || !std::ranges::all_of(text.attributes, known)) {
                throw MarkupError("expected <text> with an id and, if you like, a note and a context");
            }
            const Phrase phrase{text.text(), std::string(text.get("context"))};
            if (!draft.texts.emplace(text.get("id"), phrase).second) {
                throw MarkupError(fmt::format("the id \"{}\" is used twice", text.get("id")));
            }
            // A text without letters, such as "100", is kept under its id but not offered for
            // translation.
            if (hasLetters(phrase.english)) {
                draft.phrases.push_back({phrase, std::string(text.get("note")),
                                         fmt::format("texts.xml, {}", text.get("id")), text.location});
            }
        });
    }
}

Draft draftBundle(const fs::path& folder, const Workshop& workshop, Problems& problems) {
    Sources sources(folder, workshop.content / "kit", problems);
    Draft draft;
    ClassCompiler compiler(sources, draft, problems);
    for (const auto& [name, file] : sources.classes()) {
        compiler.compile(sources.open(file).root());
    }
    readTexts(folder / "texts.xml", draft, problems);
    return draft;
}

void readSounds(const fs::path& folder, BundleContents& contents, Problems& problems) {
    for (const fs::path& file : filesBelow(folder, ".ogg")) {
        // Sounds are named by stem alone, so `a/click.ogg` and `b/click.ogg` clash; the first in
        // sorted order is kept.
        const auto [sound, added] = contents.sounds.emplace(file.stem(), readFile(file));
        if (!added || !sound->second.starts_with("OggS")) {
            problems.add({file}, added ? "this is not an Ogg file" : "another sound has this name");
        }
    }
}

BundleFile decoded(std::string_view bytes, const fs::path& origin) {
    Result<BundleFile> bundle = decodeBundle(bytes);
    if (!bundle) {
        throw std::runtime_error(fmt::format("{}: {}", origin.string(), bundle.error()));
    }
    return std::move(*bundle);
}

} // namespace

void bakeBundle(const fs::path& folder, const fs::path& out, const Workshop& workshop, bool requireTranslations,
                Problems& problems) {
    const Draft draft = draftBundle(folder, workshop, problems);
    auto catalogues = pickTranslations(draft.phrases, catalogueFolder(folder, workshop), requireTranslations, problems);
    // Rendering starts only from a draft without problems. Pictures and sounds can add more, hence
    // the second check before writing.
    if (!problems.empty()) {
        return;
    }
    BundleContents contents = bakePictures(draft, workshop.cache, problems);
    contents.name = bundleName(folder);
    contents.texts = draft.texts;
    contents.catalogues = std::move(catalogues);
    readSounds(folder / "sounds", contents, problems);
    if (problems.empty()) {
        const std::string bytes = encodeBundle({std::move(contents)});
        // What the game would refuse should fail the build instead.
        decoded(bytes, folder);
        writeFile(out, bytes);
    }
}

void packBundle(const fs::path& art, const fs::path& module, const fs::path& out) {
    // Both inputs are read, and the art decoded, before `writeFile` is called, so an unreadable
    // one leaves `out` as it was.
    writeFile(out, encodeBundle({decoded(readFile(art), art).contents, readFile(module)}));
}

void writeStill(const fs::path& svg, const fs::path& out, const Workshop& workshop, const StillOptions& options,
                Problems& problems) {
    Sources sources = sourcesAround(svg, workshop, problems);
    const Element& root = sources.open(fs::canonical(svg)).root();
    Draft draft;
    // The draft is new, so the timeline of `root` gets index 0, ahead of those it places.
    ClassCompiler(sources, draft, problems).compile(root);
    problems.guard(root.location, [&] {
        writeFile(out, drawStill(bakePictures(draft, workshop.cache, problems), viewOf(root).box, options));
    });
}

void writeFlattened(const fs::path& svg, const fs::path& out, const Workshop& workshop, Problems& problems) {
    Sources sources = sourcesAround(svg, workshop, problems);
    writeFile(out, flatten(fs::canonical(svg), sources, problems));
}

void writeCatalogues(const std::vector<fs::path>& folders, const Workshop& workshop, Problems& problems) {
    std::map<fs::path, std::vector<PhraseUse>> served;
    for (const fs::path& folder : folders) {
        // Bundles that share a catalogue folder are gathered first, since a refresh drops the
        // phrases it is not given: one for `menu` alone would lose those of `hud`. The entry is
        // made even for a bundle without phrases, so its catalogues are refreshed too.
        std::vector<PhraseUse>& phrases = served[catalogueFolder(folder, workshop)];
        for (PhraseUse& use : draftBundle(folder, workshop, problems).phrases) {
            use.place = bundleName(folder) + "/" + use.place;
            phrases.push_back(std::move(use));
        }
    }
    for (const auto& [folder, phrases] : served) {
        refreshCatalogues(phrases, folder, problems);
    }
}

} // namespace qm::bake
