#pragma once

#include "engine/props/PickupProp.h"

// Props that show what the flags say when their scene is entered. Clips are named by their path in the scene.

namespace qm {

/// Hides clips that have had their day: `HiddenOnce{obj_taken(1), {"obj1", "zoom1"}}`. Before that it does not look for
/// them, so they may lie on a later frame of a prop that is listed earlier.
struct HiddenOnce {
    When once;
    std::vector<std::string> clips;

    void operator()(Play& play) const;
};

/// Shows clips if a condition holds, and hides them if not.
struct ShownIf {
    When condition;
    std::vector<std::string> clips;

    void operator()(Play& play) const;
};

/// The rule of the hint button `mcHint_<number>`, which goes the moment its condition stops holding.
/// A button without a rule is always there.
struct Hint {
    int number = 0;
    When shownWhile;

    void operator()(Play& play) const;
};

/// Hides a hint button of the scene. Does nothing for 0.
void hideHint(Play& play, int number);

/// A clip that stands on its last frame once a condition holds: the box of a puzzle, a lock seen from the room.
struct OpenedStateTwin {
    std::string clip;
    When once;
    PickupProp offers; ///< On that last frame.

    void operator()(Play& play) const;
};

/// A clip that stands on the label of the last stage whose condition holds, or else on its first frame.
struct StateDisplay {
    struct Stage {
        When once;
        std::string label;
    };

    std::string clip;
    std::vector<Stage> stages;

    void operator()(Play& play) const;
};

} // namespace qm
