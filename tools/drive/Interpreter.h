#pragma once

#include "drive/Reports.h"
#include "drive/Words.h"

namespace qm {

/// The driver's language, as docs/driver.md describes it.
class Interpreter {
public:
    /// `include` looks for files from `folder`, and inside an included file from that file's folder.
    Interpreter(Driver& driver, std::filesystem::path folder) : driver_(driver), folder_(std::move(folder)) {}

    /// Carries out one line, and answers with one line of JSON whatever happens.
    std::string command(std::string_view line);

    /// Carries out line after line. Throws `DriveError` at the first that fails, naming `origin` and the line.
    void play(std::string_view script, const std::string& origin = "script");

private:
    Json run(std::string_view line);
    void act(std::string_view verb, Words words);
    Point target(Words words) const;
    void await(Words condition, Millis limit);
    void include(const std::filesystem::path& name);

    Driver& driver_;
    std::filesystem::path folder_;
    int depth_ = 0;
};

} // namespace qm
