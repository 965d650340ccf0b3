#pragma once

#include "runtime/amf/Record.h"

namespace qm {

/// Levels are numbered from 1 to this.
inline constexpr int kLevelCount = 101;

/// The key under which save files hold what they know of a level.
inline std::string levelKey(int level) {
    return numberedKey("Game", level);
}

/// How many of a level's puzzles have a solution page.
constexpr int puzzlesOfLevel(int level) {
    return level <= 70 ? 2 : 3;
}

} // namespace qm
