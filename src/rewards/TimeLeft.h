#pragma once

#include <string>

namespace qm {

/// A number of seconds as a clock face shows it.
struct TimeLeft {
    explicit constexpr TimeLeft(int total) : hours(total / 3600), minutes(total % 3600 / 60), seconds(total % 60) {}

    int hours;
    int minutes;
    int seconds;
};

/// 7 gives "07".
inline std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace qm
