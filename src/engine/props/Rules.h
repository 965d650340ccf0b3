#pragma once

#include "engine/Play.h"

// Small effects: for a scene's entry, for the hooks of a level's table, and for those of other props.

namespace qm {

struct Sets {
    Flag flag;
    When when;

    void operator()(Play& play) const;
};

/// Takes items that are of no more use out of the inventory: `Removes{{15}, obj_taken(30)}`.
struct Removes {
    std::vector<Item> items;
    When when;

    void operator()(Play& play) const;
};

/// Goes to a scene or to "cong". A delayed jump is dropped if the player leaves the scene first.
struct GoesTo {
    std::string label;
    When when;
    Millis after{0};

    void operator()(Play& play) const;
};

/// Runs an effect when a clip plays into a frame. The frame must not be one on which a `UseTarget` or a lock rests.
struct Cue {
    std::string clip;
    int frame = 2;
    Effect effect;

    void operator()(Play& play) const;
};

/// Runs an effect when the close-up is left by its `downbtn`.
struct OnBack {
    Effect effect;

    void operator()(Play& play) const;
};

} // namespace qm
