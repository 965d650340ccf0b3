/*
 * Passes requests on to the host behind `rootAccess`, through one object shared by the whole
 * process. Without a host most calls do nothing, but `skipThisHint` answers yes and `sound_ON`
 * turns effects on. `funTween` needs no host.
 */
#include "contract/CommonCode.h"

#include "runtime/Clip.h"

#include <array>
#include <utility>

namespace qm {

CommonCode& CommonCode::getInstance() {
    static CommonCode instance;
    return instance;
}

void CommonCode::funTween(Clip& clip, double seconds) const {
    clip.scope().tween(clip, seconds, objTween);
}

void CommonCode::earnvisible() const {
    if (rootAccess) {
        rootAccess->gameearn_reset();
    }
}

void CommonCode::earnvisible1() const {
    if (rootAccess) {
        rootAccess->gameearn_reset1();
    }
}

void CommonCode::funRateUs() const {
    if (rootAccess) {
        rootAccess->rateusFun();
    }
}

void CommonCode::funWalkThrough() const {
    if (rootAccess) {
        rootAccess->walkthroughFun();
    }
}

void CommonCode::openSitePage(SitePage page) const {
    // The order has to match the values of `SitePage`: value 2 opens "/gatewick/hints/", and a
    // value past the last path makes `at` throw.
    static constexpr std::array kPaths{"/gatewick/", "/gatewick/game/", "/gatewick/hints/", "/gatewick/contact/"};
    if (rootAccess) {
        rootAccess->NativerUrl(rootAccess->walkthroughSite() + kPaths.at(static_cast<std::size_t>(page)));
    }
}

void CommonCode::LevelSkip() const {
    if (rootAccess) {
        rootAccess->levelSkip_Main();
    }
}

void CommonCode::skipThisLevel(HelpAnswer answer) const {
    if (rootAccess) {
        rootAccess->deductSkiplevelkeys(std::move(answer));
    }
}

void CommonCode::skipThisHint(int /*level*/, int /*puzzle*/, const HelpAnswer& answer) const {
    if (!rootAccess) {
        answer(true);
    }
}

void CommonCode::videoThisPuzzle(int level, int puzzle) const {
    if (rootAccess) {
        rootAccess->skippuzzlefun(level, puzzle);
    }
}

void CommonCode::sound_ON() {
    // Takes a copy of the host's setting, so a later change there shows only after another call.
    effctsound = !rootAccess || rootAccess->effctsound();
}

void CommonCode::leave(LevelExit exit) {
    if (rootAccess) {
        // Cleared before the call, so that the host already finds the pause lifted when it leaves
        // the level.
        pausevar = false;
        rootAccess->MainMenu(exit);
    }
}

} // namespace qm
