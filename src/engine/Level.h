#pragma once

// All that a level's table is written with.

#include "contract/LevelRoot.h"
#include "engine/LevelTable.h"
#include "engine/props/DialLock.h"
#include "engine/props/Displays.h"
#include "engine/props/PickupProp.h"
#include "engine/props/Rules.h"
#include "engine/props/UseTarget.h"

namespace qm {

/// Runs `table` on the engine, inside `root`, which owns the result.
LevelRoot* makeLevel(LevelTable table, const std::shared_ptr<const Bundle>& bundle, Clip& root);

} // namespace qm

/// A level's entry point, at global scope: `QUILLMARK_LEVEL(qm::harbourFort())`.
#define QUILLMARK_LEVEL(table)                                                                                         \
    QUILLMARK_MODULE_ENTRY(qm::LevelRoot*, const std::shared_ptr<const qm::Bundle>& bundle, qm::Clip& root) {          \
        return qm::makeLevel(table, bundle, root);                                                                     \
    }
