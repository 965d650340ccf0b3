#pragma once

#include "platform/Files.h"
#include "platform/Settings.h"

namespace qm {

/// The places of the user who runs the game: storage under the XDG data folder, and the backup in a phone's shared
/// storage where there is one, else in the settings' folder or the user's documents.
Places userPlaces(const Settings& settings);

/// Everything under one folder: `storage/` and `shared/`.
Places placesUnder(const std::filesystem::path& home, const Settings& settings);

/// Where the settings are read from when no flag names a file. It need not exist.
std::filesystem::path userSettingsFile();

/// The folder `bundles` beside the folder of the running program.
std::filesystem::path packagedBundles();

} // namespace qm
