#pragma once

#include "host/Game.h"

namespace qm {

/// The `GameFactory` of Quillmark itself. Throws when the main bundle cannot be loaded.
std::unique_ptr<Game> makeGame(Platform& platform, Stage& stage);

} // namespace qm
