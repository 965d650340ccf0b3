/*
 * Turns taps on the board's clips into moves of an immutable-style `ShuntingYard` value and draws
 * the clips afresh from it. `begin` wires the slots and the two buttons, then goes through `reset`
 * for the first drawing. A tap either selects a slot or tries a move from the selected one, while
 * the turn button animates the turntable and changes the yard only at the end. `show` derives
 * frames, glow and rotation from `yard_` and `selected_`, so it has to follow every change to
 * them.
 */
#include "levels/level3/TurntableSliderPuzzle.h"

#include "engine/props/HeadShake.h"
#include "engine/props/SolvedBox.h"
#include "levels/level3/rules/ShuntingYard.h"
#include "runtime/amf/Record.h"

namespace qm {
namespace {

constexpr double kTurnSeconds = 0.5;
constexpr double kQuarterTurn = -90;
constexpr Millis kPauseAfterMove{100};
constexpr Glow kSelectedGlow{.blur = 10};
/// A refused piece shakes its head, with a second click as it comes to rest.
constexpr Millis kRefusalClick{140};

int frameOf(const std::optional<ShuntingYard::Piece>& piece) {
    constexpr int emptyFrame = 5;
    // Frames 1 to 4 show the unturned pieces, 5 the empty slot, and each further quarter has four
    // frames of its own. Piece 3 at two quarter steps gives 10 + 3 - 1 = 12.
    constexpr std::array firstFrameByQuarter{1, 6, 10, 14};
    return piece ? firstFrameByQuarter.at(piece->quarterSteps) + piece->number - 1 : emptyFrame;
}

/// One visit's board. It lives as long as the board's clip.
class YardView {
public:
    YardView(TurntableSliderPuzzle puzzle, Clip& puzz1, Play& play)
        : puzzle_(std::move(puzzle)), puzz1_(puzz1), turntable_(puzz1["m"]), play_(play), shake_(puzz1.scope()) {}

    void begin() {
        for (int slot = 1; slot <= ShuntingYard::kSlots; ++slot) {
            slotClip(slot).setHandCursor(true);
            slotClip(slot).onClick([this, slot] { tapped(slot); });
        }
        puzz1_["btn"].onClick([this] { turn(); });
        puzz1_["reset_btn"].onClick([this] { reset(); });
        reset();
    }

private:
    Clip& slotClip(int slot) const {
        // Slot 8 is a child of the turntable clip, so its piece swings round with the turntable.
        return (slot == ShuntingYard::kTurntableSlot ? turntable_ : puzz1_)[numberedKey("n", slot)];
    }

    void reset() {
        play_.playsound("arrowsnd");
        shake_.stop();
        yard_ = {};
        selected_.reset();
        show();
    }

    void tapped(int slot) {
        if (pause_.active()) {
            return;
        }
        play_.playsound("arrowsnd");
        // The selection is taken out whatever the second tap hits, so tapping another piece, or
        // the same one again, only deselects.
        const std::optional<int> from = std::exchange(selected_, {});
        const bool holdsPiece = yard_.pieceAt(slot).has_value();
        if (!from && holdsPiece) {
            selected_ = slot;
        } else if (from && !holdsPiece) {
            tryMove(*from, slot);
        }
        // This also draws the solving move, after `tryMove` has returned early.
        show();
    }

    void tryMove(int from, int to) {
        const std::optional<ShuntingYard> after = yard_.moved(from, to);
        // A refused move leaves the yard as it was.
        yard_ = after.value_or(yard_);
        if (yard_.solved()) {
            // Nothing in this class turns the input on again after the solving move.
            puzz1_.setInput(false);
            solveAndOpenBox(play_, puzzle_.puzzle, puzzle_.box);
            return;
        }
        // Every move is followed by a pause for the slots; a refused one holds the buttons too.
        if (after) {
            pause_ = puzz1_.scope().after(kPauseAfterMove, [] {});
        } else {
            puzz1_.setInput(false);
            pause_ = puzz1_.scope().after(kPauseAfterMove, [this] { puzz1_.setInput(true); });
            shake_.start(slotClip(from));
            click_ = puzz1_.scope().after(kRefusalClick, [this] { play_.playsound("arrowsnd"); });
        }
    }

    void turn() {
        puzz1_.setInput(false);
        // The yard keeps its old position while the animation runs, so the start is fixed here and
        // the input stays off until `turned` is applied. From position 3 the rotation runs from
        // -270 to -360, and `show` then sets the equivalent 0.
        const int from = yard_.turntablePosition();
        puzz1_.scope().animate(
            kTurnSeconds, Ease::QuadOut,
            [this, from](double part) { turntable_.setRotation((from + part) * kQuarterTurn); },
            [this] {
                yard_ = yard_.turned();
                puzz1_.setInput(true);
                show();
            });
    }

    void show() const {
        turntable_.setRotation(yard_.turntablePosition() * kQuarterTurn);
        for (int slot = 1; slot <= ShuntingYard::kSlots; ++slot) {
            slotClip(slot).gotoAndStop(frameOf(yard_.pieceAt(slot)));
            // An empty `selected_` equals no slot, so without a selection every glow is cleared.
            slotClip(slot).setGlow(slot == selected_ ? std::optional(kSelectedGlow) : std::nullopt);
        }
    }

    TurntableSliderPuzzle puzzle_;
    Clip& puzz1_;
    Clip& turntable_;
    Play& play_;
    ShuntingYard yard_;
    std::optional<int> selected_;
    Task pause_;
    HeadShake shake_;
    Task click_;
};

} // namespace

void TurntableSliderPuzzle::operator()(Play& play) const {
    play.offerHelp(puzzle);
    Clip& board = play["TurntableSliderPuzzle.puzz1"];
    board.attach<YardView>(*this, board, play).begin();
}

} // namespace qm
