/*
 * Offers two ways past a puzzle: a skip, which marks it solved and goes to its reward, and a
 * solution, which opens a web page. Both first ask in a dialog, whose yes button runs the action.
 * Flags in the play decide whether help is offered and whether it still has to be charged. The
 * button handlers hold this object, so it must stay in place as long as they can be pressed.
 */
#include "engine/views/PuzzleHelp.h"

#include "runtime/amf/Record.h"

namespace qm {

PuzzleHelp::PuzzleHelp(const LevelContext& context, Clip& dialogs, Play& play, SkippablePuzzle puzzle, int level)
    : context_(context), dialogs_(dialogs), play_(play), puzzle_(std::move(puzzle)), level_(level) {
    // Checked only here: if the flag is set later, the buttons appear when the next object is
    // made.
    if (!play.holds(puzzle_.helpOnce)) {
        return;
    }
    const int number = puzzle_.number;
    context.add("PuzzleBase", play["scont1"], numberedKey("skipBase", number));
    context.add("btnskip", play["scont"], numberedKey("skip", number)).onPress([this] { add_skipfun(); });
    context.add("btnvideo", play["vcont"], numberedKey("video", number)).onPress([this] { add_videofun(); });
}

void PuzzleHelp::add_skipfun() {
    context_.playClick();
    // The skip dialogs are numbered 1, 3, 5.
    ask("Puzzleskip", numberedKey("puzzleskip", 2 * puzzle_.number - 1), [this] {
        // A puzzle solved by the time of the yes costs no skip. The test must come before the flag
        // is set below, or nothing would be charged.
        if (!play_.holds(puzzle_.solved)) {
            context_.parentContainer.reduceSkip();
        }
        play_.set(puzzle_.solved);
        play_.goTo(puzzle_.reward);
    });
}

void PuzzleHelp::add_videofun() {
    context_.playClick();
    // Charged once: after the first yes the flag lets later presses open the page without a
    // question.
    if (play_.holds(puzzle_.walkthroughOpened)) {
        openSolution();
        return;
    }
    ask("Videoskip", numberedKey("videoskip", puzzle_.number), [this] {
        context_.parentContainer.reduceWalk();
        play_.set(puzzle_.walkthroughOpened);
        openSolution();
    });
}

// For level 12 and puzzle 2 the address ends in "l12p2".
void PuzzleHelp::openSolution() const {
    context_.parentContainer.NativerUrl(context_.parentContainer.walkthroughSite() +
                                        numberedKey("/gatewick/game/qmk-l", level_) + numberedKey("p", puzzle_.number));
}

void PuzzleHelp::ask(std::string_view dialogClass, std::string name, Action onYes) {
    Clip& dialog = context_.add(dialogClass, dialogs_, std::move(name));
    const auto dismiss = [this, &dialog] {
        context_.playClick();
        dialog.remove();
    };
    dialog["btn1"].onPress([dismiss, onYes = std::move(onYes)] {
        // The dialog goes first, because the action may leave the scene.
        dismiss();
        onYes();
    });
    dialog["btn2"].onPress(dismiss);
}

} // namespace qm
