/*
 * Hides an item already taken, or else arms its picture so that a tap runs takeFun.
 */
#include "engine/props/PickupProp.h"

#include "runtime/amf/Record.h"

namespace qm {

void PickupProp::offerIn(Clip& holder, Play& play) const {
    if (item == kNoItem) {
        return;
    }
    Clip& picture = holder[numberedKey("obj", object)];
    if (play.holds(obj_taken(taken))) {
        picture.hide();
        return;
    }
    picture.setButton(true);
    // The handler keeps its own copy of this prop, so even a temporary PickupProp may make the
    // offer.
    picture.onClick([*this, &picture, &play] { takeFun(picture, play); });
}

void PickupProp::takeFun(Clip& picture, Play& play) const {
    play.playsound("itemcollect");
    play.clickFunction(item, obj_taken(taken));
    picture.hide();
    if (onTap) {
        onTap(play);
    }
}

} // namespace qm
