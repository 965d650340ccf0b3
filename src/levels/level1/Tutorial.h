#pragma once

#include "engine/LevelTable.h"

namespace qm::house {

/// The tutorial is over, or was skipped.
inline Flag skip1() {
    return {"skip1"};
}

/// The workshop and its close-ups. Until `skip1` they teach the game a step at a time, with notes and pointers; from
/// then on they are a room like any other.
std::vector<SceneEntry> workshop();

} // namespace qm::house
