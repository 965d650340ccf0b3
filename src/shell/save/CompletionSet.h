#pragma once

#include "shell/save/Saved.h"

namespace qm {

/// The finished levels. Nothing takes a level out again.
class CompletionSet {
public:
    explicit CompletionSet(MainSave& save) : sharedobj{save, "completed", {}, Keeping::ReadBack, Vital{}} {}

    /// How many of the game's levels a completion map holds.
    static int countIn(const Record& completed);

    bool has(int level) const;
    /// How many of the game's levels are finished.
    int count() const;
    /// Stores the set; writing it is the caller's part.
    void add(int level);

private:
    Saved<Record> sharedobj; ///< True under the key of each finished level.
};

} // namespace qm
