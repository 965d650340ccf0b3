/*
 * Plays the two comics, each stopping at set frames until the reader presses the next button.
 * `play` wires what they share: the first stop, the skip button and the last frame, with the last
 * two running the same `end`. That action saves the comic as seen, then goes to the map after the
 * opening or removes the comic of part two.
 */
#include "screens/story/Comics.h"

#include "shell/Sound.h"

namespace qm {
namespace {

// The frames on which a comic waits for the reader.
constexpr int kOpeningFirstStop = 54;
constexpr int kOpeningLastStop = 64;
constexpr int kPartTwoFirstStop = 12;

void step(Clip& comic) {
    comic.gotoAndStop(comic.currentFrame() + 1);
}

// From `a1` a press jumps to `a2`, and from `a3` it lets the comic run; anywhere else it moves one
// frame on.
void turnOpening(Clip& comic) {
    if (comic.currentLabel() == "a1") {
        comic.gotoAndStop("a2");
    } else if (comic.currentLabel() == "a3") {
        comic.play();
    } else {
        step(comic);
    }
}

/// Steps up to its last part, plays that, and ends when the reader goes on from it.
void turnPartTwo(Clip& comic, const Action& end) {
    // Before `a2` each press moves one frame, as from 12 to 13. On the first frame of `a2` it
    // starts the playing, and on a later one it ends the comic.
    if (comic.currentLabel() != "a2") {
        step(comic);
    } else if (comic.currentFrame() == comic.frameOf("a2")) {
        comic.play();
    } else {
        end();
    }
}

} // namespace

Comics::Comics(ShellTimeline& shell, MainSave& save, Sound& sound)
    : shell_(shell), sound_(sound), TutorialVar{save, "TutorialVar", false}, PromoSkipVar{save, "PromoSkipVar", false},
      scope_(shell.stage()) {
    shell_.onEnter(ShellFrame::Intro, scope_, [this] { showOpening(); });
}

void Comics::showOpening() {
    Clip& comic = shell_.place("promo_panel_mc1", "promoMc", "Start_video");
    comic.addFrameScript(kOpeningLastStop, [&comic] { comic.stop(); });
    const auto end = [this] {
        TutorialVar.save(true);
        shell_.goTo(ShellFrame::Map);
    };
    play(comic, kOpeningFirstStop, std::bind_front(turnOpening, std::ref(comic)), end);
}

void Comics::Level45Promo() {
    Clip& comic = shell_.place("promo45_panel_mc", "promoMc1", {});
    const auto end = [this, &comic] {
        PromoSkipVar.save(true);
        comic.remove();
    };
    play(
        comic, kPartTwoFirstStop, [&comic, end] { turnPartTwo(comic, end); }, end);
}

void Comics::play(Clip& comic, int firstStop, Action next, Action end) {
    comic.addFrameScript(firstStop, [&comic, next = std::move(next)] {
        comic.stop();
        comic["NextBtn"].onPress(next);
    });
    // `end` is copied here and moved only into the skip handler below; in the other order this
    // script would get an emptied action.
    comic.addFrameScript(comic.totalFrames(), end);
    comic["skipBtn"].onClick([this, end = std::move(end)] {
        sound_.btnSoundFun();
        end();
    });
    comic.play();
}

} // namespace qm
