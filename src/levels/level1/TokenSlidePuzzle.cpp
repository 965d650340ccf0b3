/*
 * Runs the clip of the token board: a press goes to the `TokenBoard`, which alone holds the
 * layout, and the cells are then redrawn from it. When the board is solved, input stops and the
 * box is opened. The prop attaches a new view at each entry, so a visit begins from the start
 * layout.
 */
#include "levels/level1/TokenSlidePuzzle.h"

#include "engine/props/SolvedBox.h"
#include "levels/level1/rules/TokenBoard.h"
#include "runtime/amf/Record.h"

namespace qm {
namespace {

constexpr int kTokenFrame = 1;
constexpr int kEmptyFrame = 2;

/// One visit to the board. It lives as long as its clip.
class TokenSlideView {
public:
    TokenSlideView(TokenSlidePuzzle puzzle, Clip& clip, Play& play)
        : puzzle_(std::move(puzzle)), clip_(clip), play_(play) {}

    void begin() {
        for (int button = 1; button <= TokenBoard::kButtons; ++button) {
            clip_[numberedKey("n", button)].onPress([this, button] { push(button); });
        }
        clip_["reset_btn"].onClick([this] {
            play_.playsound("arrowsnd");
            // Empty braces build a new `TokenBoard`, whose constructor lays out the start
            // position.
            board_ = {};
            show();
        });
        show();
    }

private:
    void push(int button) {
        play_.playsound("arrowsnd");
        board_.push(button);
        show();
        if (board_.solved()) {
            solveAndOpenBox(play_, puzzle_.puzzle, puzzle_.box);
        }
    }

    void show() const {
        for (int cell = 1; cell <= TokenBoard::kCells; ++cell) {
            clip_[numberedKey("q", cell)].gotoAndStop(board_.hasToken(cell) ? kTokenFrame : kEmptyFrame);
        }
        // The finished board takes no more presses while it is in view.
        clip_.setInput(!board_.solved());
    }

    TokenSlidePuzzle puzzle_;
    Clip& clip_;
    Play& play_;
    TokenBoard board_;
};

} // namespace

void TokenSlidePuzzle::operator()(Play& play) const {
    play.offerHelp(puzzle);
    Clip& clip = play["TokenSlidePuzzle"];
    clip.attach<TokenSlideView>(*this, clip, play).begin();
}

} // namespace qm
