#pragma once

#include "support/Playthrough.h"

#include <map>

namespace qm::test {

/// What a level's play-through script shows of the level, in a form that is of use from any point of any game.
struct Walkthrough {
    struct Step {
        Move move;
        int slotItem = 0; ///< The item, if the move is a tap on its slot.
    };

    /// The moves that get one thing done, from entering a scene or from the deed before.
    struct Deed {
        std::string scene;
        int selected = 0;
        std::vector<Step> steps;
        std::set<std::string> flags; ///< What it sets. Empty for the deed that ends the level.
    };

    /// How the script first got to a scene.
    struct Entrance {
        std::string from;
        Step step;
    };

    std::vector<Deed> deeds;
    std::map<std::string, Entrance> entrances;

    /// Learnt once a run, by playing tests/scripts/steps/level<N>-solved.drive or level<N>-skipped.drive.
    /// That takes an `Outing`, so none may exist at the first call.
    static const Walkthrough& of(int level, bool skippingPuzzles);
};

} // namespace qm::test
