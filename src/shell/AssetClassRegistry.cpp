/*
 * Loads the game's bundles and adds their classes to the library it extends. The main bundle is
 * loaded in the constructor, which throws if that fails. `loadBundles` then starts the common one
 * and the panels side by side, the panels one after another in the order of their list. After each
 * success `load` checks whether everything is there and, if so, emits `loaded`.
 */
#include "shell/AssetClassRegistry.h"

#include "platform/Log.h"
#include "runtime/bundle/BundleLoader.h"

#include <array>

namespace qm {
namespace {

constexpr std::string_view kMainBundle = "main";
constexpr std::string_view kCommonUiBundle = "101_CommonUi";
/// The panel bundles, in the order of their loading.
constexpr std::array<std::string_view, 16> arrSwfUrl{
    "BG_panel",          "TITLE_panel",    "STORY_panel",         "EARNCOIN_panel",
    "ENTEREXIT_panel",   "LEVELS_panel",   "SKIP_panel",          "WALK_panel",
    "VIDEOHINT_panel",   "HINT_panel",     "MOREGAME_ICON_panel", "SKIPLEVEL_panel",
    "ACHIEVEMENT_panel", "TREASURE_panel", "PROMO_panel",         "LANGUAGE_panel",
};

std::string complaint(const Files::Path& file, const Status& load) {
    return "cannot load " + file.string() + ": " + load.error();
}

} // namespace

AssetClassRegistry::AssetClassRegistry(Stage& stage, Files& files) : Library(stage), files_(files) {
    const Files::Path file = pathOf(kMainBundle);
    if (const Status load = addBundle(files_.map(file, kMaxBundleBytes)); !load) {
        throw std::runtime_error(complaint(file, load));
    }
}

void AssetClassRegistry::loadBundles() {
    commonUiLoad_ = load(kCommonUiBundle, [this] { sndgraphicsLoaded(); });
    loadSwf();
}

void AssetClassRegistry::loadSwf() {
    // `EFFNO` is raised before it is used, so while a panel loads it is that panel's index.
    sndloader = load(arrSwfUrl.at(++EFFNO), [this] { graphicsLoaded(); });
}

void AssetClassRegistry::graphicsLoaded() {
    // With 16 panels, index 14 still starts the last one, and index 15 ends the chain.
    if (EFFNO + 1 < std::ssize(arrSwfUrl)) {
        loadSwf();
    } else {
        PanelsLoaded = true;
    }
}

void AssetClassRegistry::sndgraphicsLoaded() {
    commonUiLoaded_ = true;
}

Request AssetClassRegistry::load(std::string_view name, Action added) {
    const Files::Path file = pathOf(name);
    return files_.mapAsync(file, kMaxBundleBytes, [this, file, added = std::move(added)](Files::Mapped mapped) {
        if (const Status load = addBundle(std::move(mapped)); !load) {
            logLine(complaint(file, load));
            failed.emit(file.filename().string());
            // `added` is skipped on a failure, so a panel that cannot be loaded ends the chain:
            // the ones after it are not asked for, and `PanelsLoaded` stays unset.
            return;
        }
        // This comes before the check because it records the progress, by setting a flag or
        // starting the next panel.
        added();
        if (allLoaded()) {
            loaded.emit();
        }
    });
}

Files::Path AssetClassRegistry::pathOf(std::string_view name) const {
    return (files_.places().bundles / name).concat(kBundleExtension);
}

Status AssetClassRegistry::addBundle(const Files::Mapped& file) {
    if (!file) {
        return Failure{file.error()};
    }
    LoadedBundle result = loadBundle(*file);
    if (!result) {
        return Failure{result.error()};
    }
    add(std::move(*result));
    return {};
}

} // namespace qm
