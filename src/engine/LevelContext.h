#pragma once

#include "contract/CommonCode.h"
#include "runtime/Clip.h"
#include "runtime/Library.h"

namespace qm {

/// Where a level's screens stand and whom they speak to. Cheap to copy.
struct LevelContext {
    Clip& gameMc;
    const Library& library;      ///< The level's classes, and behind them the shared ones.
    LevelShell& parentContainer; ///< The shell.
    CommonCode& objCommon;

    /// A new clip on top of `holder`'s children. Without a name, paths and taps look through it.
    Clip& add(std::string_view className, Clip& holder, std::string name = {}) const;
    Clip& add(std::string_view className, std::string_view holder, std::string name = {}) const {
        return add(className, gameMc[holder], std::move(name));
    }

    /// "arrowsnd" or "itemcollect", if effects are on.
    void playsound(std::string_view name) const;
    void playClick() const { playsound("arrowsnd"); }
    /// Stops every sound, the music too.
    void soundoff() const { parentContainer.soundOff(); }
    /// Starts the music if it is on, and stops all sound if it is off.
    void gamesound() const;
};

} // namespace qm
