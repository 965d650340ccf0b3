#pragma once

#include "platform/Files.h"
#include "runtime/Library.h"

namespace qm {

/// The art of what a phone's system would show over the game. Its bundle is loaded when it is first needed.
class StandIns {
public:
    StandIns(Stage& stage, const Files& files) : files_(files), library_(stage) {}

    /// Puts a new clip on top of the whole stage. Raises `ScriptError` when the bundle or the class is missing.
    Clip& show(std::string_view className, std::string name);

private:
    const Files& files_;
    Library library_;
    bool loaded_ = false;
};

} // namespace qm
