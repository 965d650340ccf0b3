#pragma once

#include <cstdint>

namespace qm {

/// The only source of time, so that a test can make an hour pass at once.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the app started. Never goes back.
    virtual std::int64_t steadyMs() const = 0;

    /// Milliseconds since 1970. The player can set it to anything.
    virtual std::int64_t wallMs() const = 0;
};

} // namespace qm
