/*
 * Runs another program with its three standard streams tied to files in a temporary folder, so
 * that no pipe can fill up and block it. The output can be read while the program still runs, and
 * its exit status is collected once and then kept.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace qm::test {

Process::Process(const Launch& launch) {
    // The program starts through env, which takes the NAME=value words that follow and resets
    // signals that the test's process ignores, so that SIGTERM works.
    std::vector<std::string> words{"env", "--default-signal"};
    words.insert(words.end(), launch.environment.begin(), launch.environment.end());
    words.insert(words.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, streams_.write("input", launch.input).c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (streams_ / "output").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (streams_ / "errors").c_str(), O_WRONLY | O_CREAT, 0600);
    const int error = posix_spawnp(&id_, pointers[0], &files, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), launch.arguments.at(0));
    }
}

Process::~Process() {
    terminate();
}

Exit Process::wait() {
    // A child can be waited for only once. The kept status answers later calls, and stops
    // terminate from signalling an id that the system may have given to another process.
    if (!status_) {
        int status = 0;
        TEMP_FAILURE_RETRY(waitpid(id_, &status, 0));
        // An end by SIGTERM, signal 15, gives 143.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return {*status_, outputSoFar(), contentOf(streams_ / "errors")};
}

Exit Process::terminate() {
    if (!status_) {
        kill(id_, SIGTERM);
    }
    return wait();
}

} // namespace qm::test
