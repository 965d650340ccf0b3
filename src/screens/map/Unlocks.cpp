#include "screens/map/Unlocks.h"

#include "screens/map/Chapters.h"
#include "shell/save/CompletionSet.h"

#include <algorithm>

namespace qm {

Unlocks Unlocks::of(const List& openList, const CompletionSet& completed) {
    Unlocks unlocks;
    for (int level = 1; level <= kLevelCount; ++level) {
        unlocks.opened[level] = contains(openList, level);
        unlocks.finished[level] = completed.has(level);
    }
    return unlocks;
}

bool Unlocks::partTwoOpen() const {
    return std::ranges::all_of(kChapters, [this](const Chapter& chapter) { return finished[chapter.last]; });
}

LevelState Unlocks::stateOf(int level) const {
    const bool followsFinished = level >= kFirstOfPartTwo && finished[level - 1];
    // The last level of part one opens its successor like any other, but the chapters can be played in any order.
    if (level == kFirstOfPartTwo && followsFinished && !partTwoOpen()) {
        return LevelState::Locked;
    }
    if (finished[level]) {
        return LevelState::Done;
    }
    return opened[level] || followsFinished ? LevelState::Open : LevelState::Locked;
}

} // namespace qm
