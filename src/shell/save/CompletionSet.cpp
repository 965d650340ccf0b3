/*
 * Keeps one boolean per finished level in a record, where a key that is missing or holds no
 * boolean counts as unfinished.
 */
#include "shell/save/CompletionSet.h"

#include "shell/LevelNumbers.h"

namespace qm {

namespace {

bool holds(const Record& completed, int level) {
    return completed.get(levelKey(level)).asBool().value_or(false);
}

} // namespace

// Asks for each level number instead of counting keys, so keys that belong to no level add
// nothing.
int CompletionSet::countIn(const Record& completed) {
    int finished = 0;
    for (int level = 1; level <= kLevelCount; ++level) {
        finished += holds(completed, level) ? 1 : 0;
    }
    return finished;
}

bool CompletionSet::has(int level) const {
    return holds(*sharedobj, level);
}

int CompletionSet::count() const {
    return countIn(*sharedobj);
}

void CompletionSet::add(int level) {
    sharedobj.edit().set(levelKey(level), true);
    sharedobj.store();
}

} // namespace qm
