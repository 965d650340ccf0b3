/*
 * Lends the shell's state to a level and takes it back. begin() fills the shared CommonCode and
 * hands over the wallet before it opens the bundle's root under a new holder clip. end() picks by
 * the level's current label what becomes of the game, and only then takes the level down.
 */
#include "screens/level/HandOver.h"

#include "contract/LevelRoot.h"
#include "economy/Wallet.h"
#include "runtime/Stage.h"
#include "shell/CurrentLevel.h"
#include "shell/LanguageChoice.h"
#include "shell/Sound.h"

namespace qm {

Status HandOver::begin(const std::shared_ptr<const Bundle>& bundle, int walkNO, Clip& container, LevelShell& shell) {
    common_.pausevar = false;
    common_.rootAccess = &shell;
    sound_.handTo(common_);
    language_.handTo(common_);
    wallet_.handToLevel();

    MainRefMc = container.addChild(container.stage().makeHolder());
    try {
        LevelRoot* const root = openLevel(bundle, *MainRefMc);
        if (!root) {
            // Thrown into the catch below, so that a bundle without a level and one whose code
            // throws are undone in the same way.
            throw ScriptError("the bundle holds no level");
        }
        root->getAccess(shell, common_, walkNO);
        level_.begin(walkNO, root->gameMc());
    } catch (const std::exception& error) {
        MainRefMc.remove();
        return Failure{error.what()};
    }
    return {};
}

void HandOver::end() {
    if (!level_) {
        return;
    }
    // The label has to be read, and the game stored, before removegame() and level_.end() let the
    // level go.
    if (level_->currentLabel() == "cong") {
        level_->clean();
        wallet_.takeBackFromLevel();
    } else {
        if (level_->inPlay()) {
            level_->removel();
        }
        level_.storeRecord();
        wallet_.handToLevel();
    }
    common_.pausevar = true;
    sound_.takeBackFrom(common_);
    level_->removegame();
    level_.end();
    MainRefMc.remove();
}

} // namespace qm
