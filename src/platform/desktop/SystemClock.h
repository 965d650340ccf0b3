/*
 * Gives milliseconds since this object was made, from a clock that never goes back, and since the
 * Unix epoch, from one that can be set.
 */
#pragma once

#include "platform/Clock.h"

#include <chrono>

namespace qm {

class SystemClock final : public Clock {
public:
    std::int64_t steadyMs() const override { return millis(std::chrono::steady_clock::now() - start_); }
    std::int64_t wallMs() const override { return millis(std::chrono::system_clock::now().time_since_epoch()); }

private:
    static std::int64_t millis(std::chrono::nanoseconds time) {
        // Rounds down below zero too: -1.5 ms gives -2.
        return std::chrono::floor<std::chrono::milliseconds>(time).count();
    }

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace qm
