#include "levels/level3/TileRotationPuzzle.h"

#include "engine/props/SolvedBox.h"
#include "levels/level3/rules/Mosaic.h"
#include "runtime/amf/Record.h"

namespace qm {
namespace {

constexpr double kTurnSeconds = 0.5;
constexpr Glow kMovedGlow{.colour = 0xf2d849, .blur = 20, .inner = true};

/// One visit's board. It lives as long as the board's clip.
class MosaicView {
public:
    MosaicView(TileRotationPuzzle puzzle, Clip& puz63, Play& play)
        : puzzle_(std::move(puzzle)), puz63_(puz63), play_(play) {}

    void begin() {
        for (int place = 1; place <= Mosaic::kPlaces; ++place) {
            homes_[place - 1] = tile(place).position();
        }
        for (int group = 1; group <= Mosaic::kGroups; ++group) {
            button(group).onClick([this, group] { turn(group); });
        }
        puz63_["reset_btn"].onClick([this] { reset(); });
        reset();
    }

private:
    Clip& tile(int place) const { return puz63_[numberedKey("a", place)]; }
    Clip& button(int group) const { return puz63_[numberedKey("n", group)]; }

    void reset() {
        play_.playsound("arrowsnd");
        mosaic_ = {};
        clearGlows();
        show();
    }

    void turn(int group) {
        play_.playsound("arrowsnd");
        clearGlows();
        puz63_.setInput(false);
        button(group).gotoAndStop(2);

        const Mosaic::Group& places = Mosaic::group(group);
        int from = places.back();
        for (const int to : places) {
            const Point home = homes_[to - 1];
            tile(from).setGlow(kMovedGlow);
            puz63_.scope().tween(tile(from), kTurnSeconds,
                                 {.x = home.x, .y = home.y, .onComplete = [this, group] { tileArrived(group); }});
            ++tilesMoving_;
            from = to;
        }
    }

    void tileArrived(int group) {
        if (--tilesMoving_ > 0) {
            return;
        }
        mosaic_ = mosaic_.turned(group);
        show();
        puz63_.setInput(true);
        if (mosaic_.solved()) {
            // The finished picture stays in view from the moment its last tile comes to rest. Its turn buttons are
            // off by then; the reset button still works, and the way on follows all the same.
            solveAndOpenBox(play_, puzzle_.puzzle, puzzle_.box);
        }
    }

    /// Tiles only pretend to travel: each is back at home here, with the picture that has come to it.
    void show() const {
        for (int place = 1; place <= Mosaic::kPlaces; ++place) {
            tile(place).setPosition(homes_[place - 1]);
            tile(place).gotoAndStop(mosaic_.pictureAt(place));
        }
        for (int group = 1; group <= Mosaic::kGroups; ++group) {
            button(group).setInput(!mosaic_.solved());
        }
    }

    void clearGlows() const {
        for (int place = 1; place <= Mosaic::kPlaces; ++place) {
            tile(place).setGlow({});
        }
    }

    TileRotationPuzzle puzzle_;
    Clip& puz63_;
    Play& play_;
    Mosaic mosaic_;
    std::array<Point, Mosaic::kPlaces> homes_;
    int tilesMoving_ = 0;
};

} // namespace

void TileRotationPuzzle::operator()(Play& play) const {
    play.offerHelp(puzzle);
    Clip& board = play["TileRotationPuzzle.puz63"];
    board.attach<MosaicView>(*this, board, play).begin();
}

} // namespace qm
