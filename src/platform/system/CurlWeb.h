#pragma once

#include "platform/EventQueue.h"
#include "platform/Web.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <list>
#include <thread>

namespace qm {

struct WebOptions {
    std::filesystem::path caFile; ///< Empty: the system's authorities.
    bool loopbackOnly = false;    ///< Any other host fails at once, without being looked up.
    /// A transfer that brings less than `kSlowestTransfer` bytes a second for this long fails. A phone on a poor line
    /// still gets its level; a server that has fallen silent, or drips a byte at a time, does not hold the player.
    std::chrono::seconds stall{60};
};

/// Bytes a second, below which a transfer counts as stalled.
inline constexpr long kSlowestTransfer = 256;

/// The web through libcurl, a thread to each transfer. Follows a few redirects, but never from HTTPS down to HTTP.
class CurlWeb final : public Web {
public:
    CurlWeb(EventQueue& events, WebOptions options) : events_(events), options_(std::move(options)) {}

    Request get(Fetch fetch) override;

private:
    struct Running {
        std::atomic<bool> finished = false;
        std::jthread thread;
    };

    EventQueue& events_;
    WebOptions options_;
    std::list<Running> running_;
};

} // namespace qm
