/*
 * Works out where the game keeps its storage, backup, bundles and levels. The environment gives
 * the home folder, the configuration and data folders build on it, and `placesOf` puts the results
 * together for both public ways of choosing places. Nothing is cached: each call looks at the
 * environment and the disk again.
 */
#include "platform/system/Folders.h"

#include "platform/App.h"

#include <cstdlib>
#include <fstream>

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAppFolder = "quillmark";
constexpr std::string_view kBackupName = "QuillmarkHD.conf";
constexpr std::string_view kPhoneStorage = "/mnt/sdcard";

/// As XDG has it, a variable that holds no absolute path is as good as unset.
fs::path folderFrom(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : fallback;
}

fs::path homeFolder() {
    // Without a usable HOME, the working folder stands in for it.
    return folderFrom("HOME", fs::current_path());
}

fs::path configFolder() {
    return folderFrom("XDG_CONFIG_HOME", homeFolder() / ".config");
}

/// The desktop names this folder in the user's language.
fs::path documentsFolder() {
    constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";
    std::ifstream list(configFolder() / "user-dirs.dirs");
    for (std::string line; std::getline(list, line);) {
        // The line `XDG_DOCUMENTS_DIR="$HOME/Texts"` gives the value `$HOME/Texts`, and with the
        // home "/home/u" the result is "/home/u/Texts". An absolute value such as "/data/docs"
        // replaces the home folder altogether, as `/` does with an absolute right side.
        if (line.starts_with(kKey) && line.ends_with('"')) {
            const std::string value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
            return homeFolder() / (value.starts_with(kHome) ? value.substr(kHome.size()) : value);
        }
    }
    // Reached when the list is missing as well as when no line in it matches.
    return homeFolder() / "Documents";
}

fs::path sharedFolder(const Settings& settings) {
    // Phone storage goes before the settings: where this folder exists, `sharedStorage` is not
    // looked at.
    if (std::error_code ignored; fs::is_directory(kPhoneStorage, ignored)) {
        return fs::path(kPhoneStorage) / "Android/data" / appDescriptor().id;
    }
    return settings.sharedStorage.empty() ? documentsFolder() / "Quillmark" : settings.sharedStorage;
}

// The settings can move the levels only; the bundles come from beside the program in any case.
Places placesOf(const fs::path& storage, const fs::path& shared, const Settings& settings) {
    return {.storage = storage,
            .backup = shared / kBackupName,
            .bundles = packagedBundles(),
            .levels = settings.packagedLevels.empty() ? packagedBundles() : settings.packagedLevels};
}

} // namespace

Places userPlaces(const Settings& settings) {
    const fs::path data = folderFrom("XDG_DATA_HOME", homeFolder() / ".local/share");
    return placesOf(data / kAppFolder, sharedFolder(settings), settings);
}

Places placesUnder(const fs::path& home, const Settings& settings) {
    // Made absolute so that the places stay put if the working folder changes. The settings'
    // `sharedStorage` plays no part here.
    return placesOf(fs::absolute(home) / "storage", fs::absolute(home) / "shared", settings);
}

fs::path userSettingsFile() {
    return configFolder() / kAppFolder / "settings.toml";
}

fs::path packagedBundles() {
    // The link leads to the running program, so the working folder does not matter:
    // "/opt/game/bin/app" gives "/opt/game/bundles".
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bundles";
}

} // namespace qm
