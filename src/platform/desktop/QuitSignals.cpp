/*
 * Blocks the quit signals and takes them with sigwait on a thread that calls quit when one comes,
 * until the destructor ends it.
 */
#include "platform/desktop/QuitSignals.h"

#include <csignal>

namespace qm {
namespace {

sigset_t quitSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaddset(&signals, signal);
    }
    return signals;
}

} // namespace

void QuitSignals::block() {
    const sigset_t signals = quitSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

QuitSignals::QuitSignals(std::function<void()> quit) {
    block();
    thread_ = std::jthread([signals = quitSignals(), quit = std::move(quit)](const std::stop_token& stop) {
        for (int signal = 0; sigwait(&signals, &signal) == 0 && !stop.stop_requested();) {
            quit();
        }
    });
}

QuitSignals::~QuitSignals() {
    thread_.request_stop();
    // Wakes the sigwait. As the stop was asked for first, this signal ends the loop without
    // calling quit.
    pthread_kill(thread_.native_handle(), SIGHUP);
}

} // namespace qm
