#pragma once

#include "engine/LevelContext.h"

namespace qm {

/// What the player may choose on the start screen.
struct StartChoices {
    Action newGame;
    Action goOn; ///< Empty when there is no game in progress.
    Action instructions;
};

/// Fills the engine's frame "start".
void showStartScreen(const LevelContext& context, int level, const std::string& title, bool playButtonsClick,
                     const StartChoices& choices);

/// Fills the engine's frame "inst".
void showInstructions(const LevelContext& context, Action begin);

} // namespace qm
