/*
 * Runs the clip of the wheel ring: a button sends its two pieces to a meeting point, and when both
 * have arrived the `WheelRing` exchanges their pictures and the clip is redrawn from it. Input is
 * off from the press until then, and stays off once the ring is solved and the box is opened.
 */
#include "levels/level1/WheelSwapPuzzle.h"

#include "engine/props/SolvedBox.h"
#include "levels/level1/rules/WheelRing.h"
#include "runtime/amf/Record.h"

namespace qm {
namespace {

constexpr double kMeetingSeconds = 0.5;
constexpr Glow kInMotion{.blur = 25};

/// One visit to the ring. It lives as long as its clip, so leaving the view drops a swap that is under way.
class WheelSwapView {
public:
    WheelSwapView(WheelSwapPuzzle puzzle, Clip& clip, Play& play)
        : puzzle_(std::move(puzzle)), clip_(clip), play_(play) {}

    void begin() {
        for (int button = 1; button <= WheelRing::kPieces; ++button) {
            clip_[numberedKey("n", button)].onClick([this, button] { beginSwap(button); });
        }
        clip_["reset_btn"].onClick([this] { reset(); });
        reset();
    }

private:
    Clip& pieceClip(int piece) const { return clip_[numberedKey("a", piece)]; }

    void reset() {
        play_.playsound("arrowsnd");
        ring_ = {};
        show();
    }

    void beginSwap(int button) {
        play_.playsound("arrowsnd");
        // A second swap or a reset during the half second of travel would change the ring and the
        // count under the swap that is running.
        clip_.setInput(false);
        clip_[numberedKey("n", button)].gotoAndStop(2);

        const Point meeting = clip_[numberedKey("f", button)].position();
        for (const int number : WheelRing::pairOf(button)) {
            Clip& piece = pieceClip(number);
            piece.setGlow(kInMotion);
            ++travelling_;
            // `home` is copied before the tween moves the piece. The piece goes back there on
            // arrival, since only the pictures change places.
            const auto arrived = [this, button, &piece, home = piece.position()] {
                piece.setPosition(home);
                piece.setGlow(std::nullopt);
                // The count is 2 for a pair: the first arrival leaves 1, the second leaves 0 and
                // ends the swap, so the exchange is made once.
                if (--travelling_ == 0) {
                    endSwap(button);
                }
            };
            clip_.scope().tween(piece, kMeetingSeconds, {.x = meeting.x, .y = meeting.y, .onComplete = arrived});
        }
    }

    void endSwap(int button) {
        ring_.exchange(button);
        // The finished wheels take no more presses while they are in view.
        clip_.setInput(!ring_.solved());
        show();
        if (ring_.solved()) {
            solveAndOpenBox(play_, puzzle_.puzzle, puzzle_.box);
        }
    }

    void show() const {
        for (int piece = 1; piece <= WheelRing::kPieces; ++piece) {
            pieceClip(piece).gotoAndStop(ring_.pictureOf(piece));
            clip_[numberedKey("v", piece)].gotoAndStop(ring_.inPlace(piece) ? 2 : 1);
        }
    }

    WheelSwapPuzzle puzzle_;
    Clip& clip_;
    Play& play_;
    WheelRing ring_;
    int travelling_ = 0; ///< The pieces that have not reached their meeting point yet.
};

} // namespace

void WheelSwapPuzzle::operator()(Play& play) const {
    play.offerHelp(puzzle);
    Clip& clip = play["WheelSwapPuzzle"];
    clip.attach<WheelSwapView>(*this, clip, play).begin();
}

} // namespace qm
