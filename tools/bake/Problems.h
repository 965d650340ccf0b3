#pragma once

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

namespace qm::bake {

struct Location {
    std::filesystem::path file;
    int line = 1;
};

/// Something the baker does not understand. Whoever knows the file and line catches it and goes on.
struct MarkupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Collects what is wrong with a bundle's sources, so that one run reports all of it.
class Problems {
public:
    void add(const Location& where, std::string message) {
        found_.emplace(where.file.string(), where.line, std::move(message));
    }

    /// Runs `step`, and notes a `MarkupError` from it against `where`.
    void guard(const Location& where, auto&& step) {
        try {
            step();
        } catch (const MarkupError& error) {
            add(where, error.what());
        }
    }

    bool empty() const { return found_.empty(); }

    /// One line for each, as a compiler would write it.
    std::string report() const {
        std::string lines;
        for (const auto& [file, line, message] : found_) {
            lines += file + ":" + std::to_string(line) + ": error: " + message + "\n";
        }
        return lines;
    }

private:
    std::set<std::tuple<std::string, int, std::string>> found_;
};

} // namespace qm::bake
