#pragma once

#include "engine/Play.h"

namespace qm {

/// An item lying in view: a tap picks it up, and it is hidden from then on. `PickupProp{7}` is the clip `obj7`, which
/// gives item 7 and sets `obj_taken7`. As another prop's `offers`, it lies inside that prop.
struct PickupProp {
    Item item = kNoItem;
    int object = item;  ///< The number in its clip's name.
    int taken = object; ///< The number of its `obj_taken` flag.
    Effect onTap;       ///< As its flight begins.

    void operator()(Play& play) const { offerIn(play.scene(), play); }
    /// Does nothing for `kNoItem`.
    void offerIn(Clip& holder, Play& play) const;

private:
    void takeFun(Clip& picture, Play& play) const;
};

} // namespace qm
