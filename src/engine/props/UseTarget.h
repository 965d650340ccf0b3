#pragma once

#include "engine/props/Motion.h"
#include "engine/props/PickupProp.h"

namespace qm {

/// One of several places that are filled in any order.
struct Socket {
    std::string tap; ///< Several sockets may share one.
    Item item = kNoItem;
    Flag sets;
    std::string holder = tap; ///< The child that stands on its last frame once the item is in.
};

/// One step of a `UseTarget`: a tap, with or without an item; or else `sockets`; or else `until`.
struct UseStep {
    std::string tap;     ///< The child that takes the tap; the whole prop when left out.
    Item item = kNoItem; ///< Must be selected, and is used up. Left out, any tap will do.
    Flag sets;           ///< At the tap, so that leaving in mid-animation loses nothing.

    /// Children that each tap turns on by a frame: the step is done when the first of them reaches its last.
    std::vector<std::string> turns;
    /// The step is done when all of them are filled.
    std::vector<Socket> sockets;
    /// The step takes no tap, and is done the moment this holds.
    std::optional<When> until;

    std::string rest; ///< The label on which the prop rests after this step; its last frame when left out.
    Motion motion = Motion::Locked;
    Input on = Input::Click; ///< Or `Input::Press`.
    Effect onWait;           ///< Whenever the prop comes to wait for this step, on entry too.
};

/// A prop that goes through its steps in order, and then offers an item or leads on. On entry it stands, without
/// animation, as far on as its flags say; so two of them with the same flags are twins. A tap that does not fit does
/// nothing. A tap on a button inside it (`zoom6`, `main2`) is only ever navigation.
struct UseTarget {
    std::string clip;
    std::string start; ///< The label on which it waits for its first step; its first frame when left out.
    std::vector<UseStep> steps;

    // At the end, in this order, whether it was reached by play or on entry:
    int hint = 0; ///< A hint button to hide. To hide one at the tap, give it a `Hint` rule instead.
    PickupProp offers;
    Effect atEnd;
    std::string leadsTo; ///< A scene, or "cong" for the way out.
    /// When given, only the first entry that finds the prop done leads on, after a moment, and sets this flag.
    Flag leadsOnEntryUntil;

    void operator()(Play& play) const;
};

} // namespace qm
