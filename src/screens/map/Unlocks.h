#pragma once

#include "shell/LevelNumbers.h"

#include <bitset>

namespace qm {

class CompletionSet;

/// By the frame of a level's button.
enum class LevelState { Locked = 1, Open, Done };

/// Which levels may be played. Both sets are indexed by level.
struct Unlocks {
    std::bitset<kLevelCount + 1> opened;
    std::bitset<kLevelCount + 1> finished;

    /// Members of `openList` that are no level are left out.
    static Unlocks of(const List& openList, const CompletionSet& completed);

    /// Every chapter's final is finished.
    bool partTwoOpen() const;
    /// `level` is from 1 to `kLevelCount`.
    LevelState stateOf(int level) const;
};

} // namespace qm
