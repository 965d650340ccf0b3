#pragma once

#include "runtime/Geometry.h"

#include <functional>

namespace qm {

class Clip;

/// What a clip can be told. Each goes to one clip and then bubbles up to the stage.
enum class Input {
    Press,
    Release,
    Click, ///< After the release, when the press went to the same clip.
    Move,
    Out,        ///< The pointer has left the clip.
    StageLeave, ///< The pointer has left the window.
    FocusIn,    ///< An editable field took the keyboard.
    FocusOut,
    TextChanged, ///< The player has edited the field.
};

struct InputEvent {
    Input kind;
    /// The deepest clip under the pointer that takes input. Art and clips without a name stand for their parent.
    Clip& target;
    Point position; ///< In stage units.
};

using InputHandler = std::function<void(const InputEvent&)>;

} // namespace qm
