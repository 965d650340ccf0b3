#pragma once

#include "platform/Result.h"
#include "runtime/ClipRef.h"

namespace qm {

class Bundle;
class CommonCode;
class CurrentLevel;
class LanguageChoice;
class LevelShell;
class Sound;
class Wallet;

/// Gives a level its share of the shell's state, and takes it back.
class HandOver {
public:
    HandOver(CurrentLevel& level, CommonCode& common, Sound& sound, const LanguageChoice& language, Wallet& wallet)
        : level_(level), common_(common), sound_(sound), language_(language), wallet_(wallet) {}

    /// Runs the bundle's code as level `walkNO` inside `container`. A failure leaves nothing of it behind.
    Status begin(const std::shared_ptr<const Bundle>& bundle, int walkNO, Clip& container, LevelShell& shell);

    /// Stores the running level's game, or empties it once it is won, and unloads the level with all that it has
    /// scheduled. Does nothing without one.
    void end();

private:
    CurrentLevel& level_;
    CommonCode& common_;
    Sound& sound_;
    const LanguageChoice& language_;
    Wallet& wallet_;
    ClipRef MainRefMc; ///< The level's root, which owns all of it.
};

} // namespace qm
