#pragma once

#include "support/TempFolder.h"

#include <sys/types.h>

#include <optional>
#include <vector>

namespace qm::test {

/// One of the programs that the build made.
inline std::string builtProgram(std::string_view name) {
    return QUILLMARK_BUILD_DIR "/bin/" + std::string(name);
}

struct Launch {
    std::vector<std::string> arguments; ///< The program first.
    std::string input;
    std::vector<std::string> environment; ///< "NAME=value", on top of ours.
};

struct Exit {
    int status = 0; ///< 128 and the number of the signal, if one ended it.
    std::string output;
    std::string errors;
};

/// Another program, which ends with this object at the latest.
class Process {
public:
    explicit Process(const Launch& launch);
    ~Process();

    pid_t id() const { return id_; }
    std::string outputSoFar() const { return contentOf(streams_ / "output"); }
    Exit wait();
    /// Sends SIGTERM, and waits.
    Exit terminate();

private:
    TempFolder streams_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

inline Exit run(const Launch& launch) {
    return Process(launch).wait();
}

} // namespace qm::test
