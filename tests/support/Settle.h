#pragma once

#include "platform/EventQueue.h"

namespace qm::test {

/// Runs events until no work is under way.
inline void settle(EventQueue& events) {
    while (const EventQueue::Event event = events.await(std::chrono::seconds(60))) {
        event();
    }
}

} // namespace qm::test
