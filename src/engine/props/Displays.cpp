/*
 * Sets clips to match the flags at the moment a prop is run; Hint alone goes on listening
 * afterwards, until its button's scope ends.
 */
#include "engine/props/Displays.h"

#include "runtime/amf/Record.h"

namespace qm {
namespace {

Clip& hintButton(Play& play, int number) {
    return play[numberedKey(number < 10 ? "mcHint_0" : "mcHint_", number)];
}

} // namespace

void HiddenOnce::operator()(Play& play) const {
    if (play.holds(once)) {
        ShownIf{!once, clips}(play);
    }
}

void ShownIf::operator()(Play& play) const {
    for (const std::string& path : clips) {
        play[path].setVisible(play.holds(condition));
    }
}

void Hint::operator()(Play& play) const {
    Clip& button = hintButton(play, number);
    button.setVisible(play.holds(shownWhile));
    // The listener hides but never shows: a condition that comes true later in the visit does not
    // bring the button back.
    play.flagSet.connect(button.scope(), [condition = shownWhile, &button, &play] {
        if (!play.holds(condition)) {
            button.hide();
        }
    });
}

void hideHint(Play& play, int number) {
    if (number != 0) {
        hintButton(play, number).hide();
    }
}

void OpenedStateTwin::operator()(Play& play) const {
    Clip& prop = play[clip];
    if (play.holds(once)) {
        prop.gotoAndStop(prop.totalFrames());
        offers.offerIn(prop, play);
    }
}

void StateDisplay::operator()(Play& play) const {
    Clip& prop = play[clip];
    // There is no break, so if the first and third stages both hold, the clip ends on the third's
    // label.
    for (const Stage& stage : stages) {
        if (play.holds(stage.once)) {
            prop.gotoAndStop(stage.label);
        }
    }
}

} // namespace qm
