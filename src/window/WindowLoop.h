#pragma once

#include "host/Game.h"
#include "platform/Settings.h"

namespace qm {

/// Runs a game in a window until it ends itself, the window is closed or the process is asked to end. In the last two
/// cases the game is deactivated first, so it saves. Throws when there is no screen, and what the factory throws.
void playInWindow(const Settings& settings, const GameFactory& makeGame);

} // namespace qm
