#pragma once

#include "engine/rules/Item.h"

namespace qm::house {

/// The items of the clockmaker's house, by their frames in `Item.svg`.
enum : Item {
    Chisel = 1,
    Hammer,
    Lever,
    Tube,
    Hook,
    IronKey,
    Spanner,
    Battery,
    Wire,
    Pouch,
    Knife,
    Cloth,
    Board,
    RedBox,
    Electrometer,
    Saw,
    Timber,
    Screw,
    Tally,
    MoonKey,
    BlueBox,
    Sheet,
    Wheel,
    GreatSpanner,
    Empty,
};

} // namespace qm::house
