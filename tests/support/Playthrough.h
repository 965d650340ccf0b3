#pragma once

#include "drive/Driver.h"
#include "runtime/amf/Record.h"

#include <set>

namespace qm::test {

/// The main save of a player who is past every introduction, and may start any of the packaged levels.
Record seasonedPlayer();

/// Lines of the driver's language that lead that player from a launch to a packaged level's start screen.
std::string launchInto(int level);

/// One thing that a finger does in a script, and the lines that follow it up to the next such thing.
struct Move {
    std::string action;
    std::string aftermath;
};

/// A script of tests/scripts, with its includes written out and its `expect` lines left out.
std::vector<Move> movesOf(const std::filesystem::path& script);

/// The item whose slot a move's action would tap now; 0 for any other action.
int itemUnder(const Driver& driver, const std::string& action);

/// Where a game stands between two moves.
struct Standing {
    std::string scene;
    std::string resumeScene; ///< The scene beneath an inner view; otherwise the scene itself.
    std::set<std::string> flags;
    std::vector<int> items;
    int selected = 0;

    /// Throws without a level.
    static Standing of(const Driver& driver);
};

} // namespace qm::test
