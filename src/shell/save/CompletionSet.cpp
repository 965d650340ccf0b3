#include "shell/save/CompletionSet.h"

#include "shell/LevelNumbers.h"

namespace qm {

bool CompletionSet::has(int level) const {
    return sharedobj->get(levelKey(level)).asBool().value_or(false);
}

int CompletionSet::count() const {
    int finished = 0;
    for (int level = 1; level <= kLevelCount; ++level) {
        finished += has(level) ? 1 : 0;
    }
    return finished;
}

void CompletionSet::add(int level) {
    sharedobj.edit().set(levelKey(level), true);
    sharedobj.store();
}

} // namespace qm
