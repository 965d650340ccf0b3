/*
 * Cuts a failing script down by replaying ever shorter versions of it, each in a forked child that
 * reports through a file, and keeps a cut when the outcome stays word for word the same.
 */
#include "abuse/player/Shrink.h"

#include "abuse/player/Outing.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

namespace qm::test {
namespace {

using Lines = std::vector<std::string>;

std::string scriptOf(const Lines& lines) {
    return fmt::format("{}\n", fmt::join(lines, "\n"));
}

/// Empty when all goes well.
std::string outcomeOf(const Lines& lines) {
    const TempFolder folder;
    // Stands unless the child lives to overwrite it, so a crash has an outcome to compare too.
    const std::filesystem::path verdict = folder.write("verdict", "a crash");
    const pid_t child = fork();
    if (child == 0) {
        // A child that crashes leaves its home behind.
        setenv("TMPDIR", folder.path().c_str(), 1);
        close(STDERR_FILENO);
        open("/dev/null", O_WRONLY);
        try {
            Outing::replay(scriptOf(lines));
            writeContent(verdict, "");
        } catch (const std::exception& finding) {
            writeContent(verdict, finding.what());
        }
        // Skips the destructors, which would remove the folder that the parent has yet to read.
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    return contentOf(verdict);
}

} // namespace

std::string shrunk(const std::string& script) {
    Lines lines;
    std::istringstream text(script);
    for (std::string line; std::getline(text, line);) {
        if (lines.empty() || !line.starts_with('#')) {
            lines.push_back(line);
        }
    }
    const std::string wanted = outcomeOf(lines);
    if (wanted.empty()) {
        throw std::runtime_error("nothing goes wrong in this script");
    }
    for (std::ptrdiff_t stretch = std::ssize(lines) / 2; stretch > 0; stretch /= 2) {
        // The first line, with the player and the seed, always stays. Of nine lines the first
        // round tries to drop 5 to 8 and then 1 to 4, counted from 0; stretches of 2 and 1 follow.
        // Going from the back keeps `end` within the list after a cut.
        for (std::ptrdiff_t end = std::ssize(lines); end > 1; end -= stretch) {
            Lines fewer = lines;
            fewer.erase(fewer.begin() + std::max<std::ptrdiff_t>(1, end - stretch), fewer.begin() + end);
            if (outcomeOf(fewer) == wanted) {
                lines = std::move(fewer);
            }
        }
    }
    return scriptOf(lines);
}

} // namespace qm::test
