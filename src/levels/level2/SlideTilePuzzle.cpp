#include "levels/level2/SlideTilePuzzle.h"

#include "engine/props/SolvedBox.h"
#include "levels/level2/rules/TileBoard.h"
#include "runtime/amf/Record.h"

namespace qm {
namespace {

using Direction = TileBoard::Direction;

constexpr Millis kStepTime{300};
constexpr double kGlideSeconds = 0.25;

/// One visit's board. Its clip's listeners and the timer of a slide share it, so it outlasts the clip until the tile
/// has come to rest.
class SlideTileView : public std::enable_shared_from_this<SlideTileView> {
public:
    SlideTileView(SlideTilePuzzle prop, Clip& puzz1, Play& play)
        : puzzle_(std::move(prop.puzzle)), opening_(std::move(prop.opening)), puzz1_(puzz1), play_(play) {}

    void begin() {
        const auto self = shared_from_this();
        for (int cell = 1; cell <= TileBoard::kCells; ++cell) {
            cellClip(cell).onPress([self, cell] { self->strfun(cell); });
        }
        for (const Direction direction : {Direction::Left, Direction::Down, Direction::Right, Direction::Up}) {
            puzz1_->child(numberedKey("h", static_cast<int>(direction))).onPress([self, direction] {
                self->navfun(direction);
            });
        }
        puzz1_->child("rest").onPress([self] { self->rst1(); });
        show();
    }

private:
    Clip& cellClip(int cell) const { return puzz1_->child(numberedKey("i", cell)); }

    /// The reset button was pressed.
    void rst1() {
        play_.playsound("arrowsnd");
        board_.z1fun();
        glowing_ = 0;
        show();
    }

    /// A cell was pressed.
    void strfun(int cell) {
        play_.playsound("arrowsnd");
        if (board_.select(cell)) {
            glowing_ = cell;
            show();
        }
    }

    /// A direction button was pressed. Before the first step, another press only changes the direction.
    void navfun(Direction direction) {
        if (board_.selected() == 0) {
            return;
        }
        p1str1_ = direction;
        if (!nextStep_.active()) {
            scheduleStep();
        }
    }

    void scheduleStep() {
        nextStep_ = play_.scope().after(kStepTime, [self = shared_from_this()] { self->movingFun(); });
    }

    /// One step of a slide, or its end.
    void movingFun() {
        const int from = board_.selected();
        if (!board_.step(p1str1_)) {
            checky();
            return;
        }
        scheduleStep();
        glowing_ = board_.selected();
        if (puzz1_) {
            puzz1_->setInput(false);
            show();
            glide(cellClip(board_.selected()), cellClip(from).position());
        }
    }

    /// The tile has come to rest.
    void checky() {
        glowing_ = 0;
        if (puzz1_) {
            // The finished board takes no more presses while it is in view.
            puzz1_->setInput(!board_.solved());
            show();
        }
        if (board_.solved()) {
            // A slide that ends after the player has left its view still leads to the reward, at once.
            solveAndOpen(play_, puzzle_, opening_, puzz1_ ? kFinishedInView : Millis{});
        }
    }

    /// The tile is in its new cell already; bringing that in from the old one shows the way it came.
    static void glide(Clip& cell, Point from) {
        const Point home = cell.position();
        cell.setPosition(from);
        cell.scope().tween(cell, kGlideSeconds, {.x = home.x, .y = home.y, .ease = Ease::Linear});
    }

    void show() const {
        for (int cell = 1; cell <= TileBoard::kCells; ++cell) {
            cellClip(cell).gotoAndStop(board_.tileAt(cell));
            cellClip(cell)["glow"].setVisible(cell == glowing_);
        }
    }

    SkippablePuzzle puzzle_;
    std::string opening_;
    ClipRef puzz1_;
    Play& play_;
    TileBoard board_;
    Direction p1str1_ = Direction::Left; ///< The way that the tile is to slide.
    int glowing_ = 0;                    ///< The selected tile's cell; the glow goes along with it until it stops.
    Task nextStep_;
};

} // namespace

void SlideTilePuzzle::operator()(Play& play) const {
    play.offerHelp(puzzle);
    std::make_shared<SlideTileView>(*this, play["SlideTilePuzzle.puzz1"], play)->begin();
}

} // namespace qm
