/*
 * Runs the game as a filter: options are read once, then each line of standard input goes to the
 * interpreter and its answer to standard output until the input ends. Bad settings or an escaping
 * exception end the run through the same failure report.
 */
#include "app/MakeGame.h"
#include "drive/Interpreter.h"
#include "platform/system/CommandLine.h"

int main(int count, char** arguments) {
    qm::CommandLine flags("quillmark-drive", "Plays Quillmark without a window: a command a line in, JSON out.");
    qm::DriverOptions options;
    std::string home;
    std::optional<std::string> settingsFile;
    flags.add_option("--home", home, "The folder for the app's storage and its backup")->required()->type_name("DIR");
    flags.add_option("--clock", options.clock, "The wall clock at the start")->type_name("MS_SINCE_EPOCH");
    flags.add_option("--seed", options.seed, "Decides every draw of chance")->type_name("N");
    flags.add_option("--settings", settingsFile, "Without it no settings file is read")->type_name("FILE");
    if (const std::optional<int> status = flags.read(count, arguments)) {
        return *status;
    }

    // Without --settings the defaults stand, and this result cannot be a failure.
    const qm::Result<qm::Settings> settings = settingsFile ? qm::loadSettings(*settingsFile) : qm::Settings();
    if (!settings) {
        return flags.fail(settings.error());
    }
    options.home = home;
    options.settings = *settings;
    try {
        qm::Driver driver(options, qm::makeGame);
        qm::Interpreter interpreter(driver, ".");
        for (std::string line; std::getline(std::cin, line);) {
            // std::endl flushes every answer, so a program at the other end of a pipe can wait for
            // it before sending its next command.
            std::cout << interpreter.command(line) << std::endl;
        }
    } catch (const std::exception& error) {
        return flags.fail(error.what());
    }
}
