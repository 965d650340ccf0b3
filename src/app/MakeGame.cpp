/*
 * Hides the shell behind `Game`, so that callers need not include its components.
 */
#include "app/MakeGame.h"

#include "app/GameShell.h"

namespace qm {

std::unique_ptr<Game> makeGame(Platform& platform, Stage& stage) {
    return std::make_unique<GameShell>(platform, stage);
}

} // namespace qm
