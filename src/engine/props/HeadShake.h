#pragma once

#include "runtime/Clip.h"

#include <optional>

namespace qm {

/// A clip that shakes its head at a refused tap: three swings from side to side that die away in 0.3 s, after which it
/// stands where it stood. One clip at a time; it lives as long as the scope it is given.
class HeadShake {
public:
    explicit HeadShake(Scope& scope) : scope_(scope) {}
    HeadShake(const HeadShake&) = delete;
    HeadShake& operator=(const HeadShake&) = delete;

    /// Puts back the clip that was shaking before, if any.
    void start(Clip& clip);
    /// Puts the clip back at once.
    void stop();

private:
    struct Shaken {
        Clip* clip;
        double home;
    };

    Scope& scope_;
    std::optional<Shaken> shaken_;
    Task swings_;
};

} // namespace qm
