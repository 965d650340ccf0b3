/*
 * Hides the picture of an item already taken, or else makes it a button that collects the item
 * when tapped.
 */
#include "engine/props/Pickup.h"

#include "runtime/amf/Record.h"

namespace qm {

void Pickup::offerIn(Clip& holder, Play& play) const {
    if (item == kNoItem) {
        return;
    }
    Clip& picture = holder[numberedKey("obj", object)];
    if (play.holds(obj_taken(taken))) {
        picture.hide();
        return;
    }
    picture.setButton(true);
    // Copies this Pickup, so the handler does not depend on its lifetime.
    picture.onClick([*this, &picture, &play] {
        play.playsound("itemcollect");
        play.clickFunction(item, obj_taken(taken));
        picture.hide();
        if (onTap) {
            onTap(play);
        }
    });
}

} // namespace qm
