/*
 * Small effects that test their condition when run and then act on the play, or, for Cue and
 * OnBack, leave a copy of their effect behind to run later.
 */
#include "engine/props/Rules.h"

namespace qm {

void Sets::operator()(Play& play) const {
    if (play.holds(when)) {
        play.set(flag);
    }
}

void Removes::operator()(Play& play) const {
    if (play.holds(when)) {
        for (const Item item : items) {
            play.visiblefalse(item);
        }
    }
}

void GoesTo::operator()(Play& play) const {
    if (!play.holds(when)) {
        return;
    }
    if (after == Millis{0}) {
        play.goTo(label);
    } else {
        // The label is captured by value because this GoesTo may be a temporary, as it is in
        // TargetVisit::finish.
        play.scene().scope().after(after, [label = label, &play] { play.goTo(label); });
    }
}

void Cue::operator()(Play& play) const {
    play[clip].addFrameScript(frame, [effect = effect, &play] { effect(play); });
}

void OnBack::operator()(Play& play) const {
    play.goingBack.connect(play.scene().scope(), [effect = effect, &play] { effect(play); });
}

} // namespace qm
