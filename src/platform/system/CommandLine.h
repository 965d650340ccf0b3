#pragma once

#include "platform/App.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace qm {

/// The flags of one of our programs, `--help` and `--version` among them. Heavy: include it only beside `main`.
class CommandLine : public CLI::App {
public:
    CommandLine(const std::string& program, const std::string& description) : CLI::App(description, program) {
        set_version_flag("--version", program + " " + std::string(appDescriptor().version));
    }

    /// The exit status when the program has nothing more to do: it has answered, or has complained in one line.
    std::optional<int> read(int count, char** arguments) {
        try {
            parse(count, arguments);
            return std::nullopt;
        } catch (const CLI::Success& request) {
            return exit(request);
        } catch (const CLI::ParseError& error) {
            return fail(std::string(error.what()) + " (see --help)");
        }
    }

    /// Says why on standard error, and gives the exit status.
    int fail(const std::string& reason) const {
        std::cerr << get_name() << ": " << reason << '\n';
        return EXIT_FAILURE;
    }
};

} // namespace qm
