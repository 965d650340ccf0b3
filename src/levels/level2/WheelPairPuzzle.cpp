#include "levels/level2/WheelPairPuzzle.h"

#include "engine/props/SolvedBox.h"
#include "levels/level2/rules/WheelPair.h"
#include "runtime/amf/Record.h"

namespace qm {
namespace {

constexpr Millis kCheckButtonReturn{100};
constexpr double kSwingSeconds = 0.2;
constexpr double kDegreesPerStep = 360.0 / WheelPair::kPositions;

/// One visit to the safe. It lives as long as the clip `puz61`.
class WheelPairView {
public:
    WheelPairView(WheelPairPuzzle prop, Clip& puz61, Play& play)
        : puzzle_(std::move(prop.puzzle)), opening_(std::move(prop.opening)), puz61_(puz61), play_(play) {}

    void begin() {
        sym();
        if (!play_.holds(puzzle_.helpOnce)) {
            puz61_["reset_btn"].hide();
            return;
        }
        for (int button = 1; button <= WheelPair::kButtons; ++button) {
            puz61_[numberedKey("n", button)].onPress([this, button] { puz61_fun(button); });
        }
        puz61_["ck"].onPress([this] { check61_fun(); });
        puz61_["reset_btn"].onClick([this] { sym(); });
    }

private:
    /// Starts over.
    void sym() {
        play_.playsound("arrowsnd");
        wheels_ = {};
        show();
    }

    /// A turn button was pressed.
    void puz61_fun(int button) {
        play_.playsound("arrowsnd");
        wheels_.turn(button);
        show();
        const WheelPair::Train steps = WheelPair::stepsOf(button);
        swing(puz61_["b1"], steps.left);
        swing(puz61_["b2"], steps.right);
    }

    /// The check button was pressed. It stays down until a press finds one of the pairs.
    void check61_fun() {
        puz61_["ck"].gotoAndStop(2);
        if (wheels_.check()) {
            chk61();
        }
    }

    /// A pair was found.
    void chk61() {
        show();
        Clip& ck = puz61_["ck"];
        ck.scope().after(kCheckButtonReturn, [&ck] { ck.gotoAndStop(1); });
        if (wheels_.solved()) {
            // The finished wheels take no more turns while they are in view.
            puz61_.setInput(false);
            // The door that swings open shows the wheels as they were left, on the last pair found.
            solveAndOpen(play_, puzzle_, opening_, kFinishedInView,
                         [positions = wheels_.positions()](Clip& door) { showWheels(door, positions); });
        }
    }

    /// Sets the wheels and pinions `b1`, `r1`, `b2` and `r2` of a view of the safe's door.
    static void showWheels(Clip& door, const WheelPair::Train& positions) {
        door["b1"].gotoAndStop(positions.left);
        door["r1"].gotoAndStop(positions.leftPinion);
        door["b2"].gotoAndStop(positions.right);
        door["r2"].gotoAndStop(positions.rightPinion);
    }

    void show() const {
        showWheels(puz61_, wheels_.positions());
        for (int pair = 1; pair <= WheelPair::kPairs; ++pair) {
            for (const char* const lamp : {"m", "t"}) {
                puz61_[numberedKey(lamp, pair)].gotoAndStop(wheels_.marked(pair) ? 2 : 1);
            }
        }
    }

    /// The wheel is on its new frame already; turning it in from the old one shows which way it went.
    static void swing(Clip& wheel, int step) {
        wheel.setRotation(wheel.rotation() - step * kDegreesPerStep);
        wheel.scope().tween(wheel, kSwingSeconds, {.rotation = 0});
    }

    SkippablePuzzle puzzle_;
    std::string opening_;
    Clip& puz61_;
    Play& play_;
    WheelPair wheels_;
};

} // namespace

void WheelPairPuzzle::operator()(Play& play) const {
    play.offerHelp(puzzle);
    Clip& puz61 = play["WheelPairPuzzle.puz61"];
    puz61.attach<WheelPairView>(*this, puz61, play).begin();
}

} // namespace qm
