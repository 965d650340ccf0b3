#pragma once

#include "contract/CommonCode.h"
#include "contract/LevelShell.h"
#include "contract/RunningLevel.h"
#include "runtime/Clip.h"
#include "runtime/bundle/Bundle.h"

#include <memory>

namespace qm {

/// The root object of a level's bundle, made afresh for every load.
class LevelRoot {
public:
    virtual ~LevelRoot() = default;

    /// The hand-over, called once, with `objCommon` filled in. The level takes its saved game from the shell and shows
    /// its start screen. Throws when the art lacks something that the level needs.
    virtual void getAccess(LevelShell& shell, CommonCode& objCommon, int level) = 0;

    /// Valid after `getAccess`.
    virtual RunningLevel& gameMc() = 0;
};

/// The one function that a level's module exports. The level builds itself inside `root`, an empty, unnamed clip on
/// the stage, and `root` owns the result: removing that clip unloads the level.
///
///     QUILLMARK_MODULE_ENTRY(qm::LevelRoot*, const std::shared_ptr<const qm::Bundle>& bundle, qm::Clip& root) {
///         return &root.attach<MyLevel>(bundle, root);
///     }
using LevelEntry = LevelRoot*(const std::shared_ptr<const Bundle>& bundle, Clip& root);

/// Runs the bundle's entry point; null for a bundle without a module.
inline LevelRoot* openLevel(const std::shared_ptr<const Bundle>& bundle, Clip& root) {
    LevelEntry* const entry = bundle->moduleEntry<LevelEntry>();
    return entry ? entry(bundle, root) : nullptr;
}

} // namespace qm
