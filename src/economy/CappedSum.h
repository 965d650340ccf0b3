#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qm {

/// `count + gain`, stopping at the largest `int`: a save file may hold any number.
constexpr int cappedSum(int count, int gain) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{count} + gain, std::numeric_limits<int>::max()));
}

} // namespace qm
