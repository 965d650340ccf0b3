#include "platform/desktop/DesktopLinks.h"

#include "platform/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <thread>

namespace qm {

void DesktopLinks::handOver(const std::string& url) {
    std::string opener = "xdg-open";
    std::string link = url;
    char* const arguments[] = {opener.data(), link.data(), nullptr};

    // The browser must neither inherit the signals that the game blocks nor end with the game's terminal.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const int error = posix_spawnp(&child, opener.c_str(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        logLine("cannot open " + url + " with " + opener + ": " + std::generic_category().message(error));
        return;
    }
    // An opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace qm
