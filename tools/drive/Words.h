#pragma once

#include "drive/Driver.h"

#include <charconv>

namespace qm {

/// A command line, read from the left. Throws `DriveError` on a word that is missing or is not what was asked for.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}

    bool empty() const { return rest_.find_first_not_of(kBlanks) == std::string_view::npos; }

    std::string_view next() {
        if (empty()) {
            throw DriveError("the command lacks an argument");
        }
        rest_.remove_prefix(rest_.find_first_not_of(kBlanks));
        const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
        rest_.remove_prefix(word.size());
        return word;
    }

    std::string_view last() {
        const std::string_view word = next();
        end();
        return word;
    }

    /// All after the next blank, as it stands.
    std::string_view rest() const { return rest_.substr(rest_.empty() ? 0 : 1); }

    void end() const {
        if (!empty()) {
            throw DriveError("the command has a word too many:" + std::string(rest_));
        }
    }

    static double numberOf(std::string_view word) {
        double number = 0;
        const auto [stop, error] = std::from_chars(word.begin(), word.end(), number);
        if (error != std::errc() || stop != word.end() || !std::isfinite(number)) {
            throw DriveError(std::string(word) + " is not a number");
        }
        return number;
    }

private:
    static constexpr std::string_view kBlanks = " \t";

    std::string_view rest_;
};

} // namespace qm
