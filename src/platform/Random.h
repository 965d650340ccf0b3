#pragma once

#include <cstdint>

namespace qm {

/// The only source of chance (SplitMix64). One seed gives the same draws with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From 0 up to, but never, 1.
    double unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high) { return low + static_cast<int>(unit() * (high - low + 1)); }

private:
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

} // namespace qm
