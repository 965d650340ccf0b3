/*
 * Chooses the settings, then plays the game in a window until it is closed. Unreadable settings
 * and exceptions from the game both end in `flags.fail`, whose result is the exit status.
 */
#include "app/MakeGame.h"
#include "platform/system/CommandLine.h"
#include "platform/system/Folders.h"
#include "window/WindowLoop.h"

int main(int count, char** arguments) {
    qm::CommandLine flags("quillmark", "Quillmark, a point-and-click escape game. Escape is the back key.");
    std::optional<std::string> settingsFile;
    flags.add_option("--settings", settingsFile, "In place of " + qm::userSettingsFile().string())->type_name("FILE");
    if (const std::optional<int> status = flags.read(count, arguments)) {
        return *status;
    }

    // A file named by the flag wins. The `error_code` form makes a failed look-up count as no file
    // instead of throwing, which matters outside the `try`; defaults then apply.
    if (std::error_code ignored; !settingsFile && exists(qm::userSettingsFile(), ignored)) {
        settingsFile = qm::userSettingsFile();
    }
    const qm::Result<qm::Settings> settings = settingsFile ? qm::loadSettings(*settingsFile) : qm::Settings();
    if (!settings) {
        return flags.fail(settings.error());
    }
    try {
        qm::playInWindow(*settings, qm::makeGame);
    } catch (const std::exception& error) {
        return flags.fail(error.what());
    }
}
