#pragma once

#include <functional>
#include <thread>

namespace qm {

/// Turns SIGTERM, SIGINT and SIGHUP into a call on a thread of its own, which unlike a signal handler may do anything.
class QuitSignals {
public:
    /// Holds the signals back in this thread and in all that it starts. Call it before any other thread exists.
    static void block();

    explicit QuitSignals(std::function<void()> quit);
    ~QuitSignals();

private:
    std::jthread thread_;
};

} // namespace qm
