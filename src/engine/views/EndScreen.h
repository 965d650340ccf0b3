#pragma once

#include "engine/LevelContext.h"

namespace qm {

/// Fills the engine's frame "cong" for a game that took so many seconds, and reports the finish to the shell.
void showEndScreen(const LevelContext& context, int level, int seconds, Action playAgain);

} // namespace qm
