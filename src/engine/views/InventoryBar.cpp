/*
 * Keeps a column of slot clips in step with an inventory. Each `show` builds a padded list of
 * items, adds or removes slot clips until the counts agree, then repaints every slot and the item
 * box. Taps and pointer exits leave as signals, so what a tap means is decided elsewhere. The
 * arrows and the scroller move the same container.
 */
#include "engine/views/InventoryBar.h"

#include "runtime/Stage.h"
#include "runtime/amf/Record.h"

namespace qm {
namespace {

constexpr double kSlotGap = 2;
constexpr double kArrowStep = 5;
constexpr Glow myBlur{.blur = 2}; ///< Around the selected item.
/// The scroller's window. It is taller than the list's mask, so the last slots, which are always empty, stay unseen.
constexpr double kBoundWidth = 800;
constexpr double kBoundHeight = 500;

} // namespace

InventoryBar::InventoryBar(const LevelContext& context, const Inventory& inventory, Item LastFNo, Scope& scope)
    : context_(context), inventory_(inventory), LastFNo_(LastFNo), scope_(scope),
      mcContainer_(context.gameMc["mcContent.mcContainer"]), Invbox_(context, context.gameMc["Invbox"]) {
    Invbox_.clip()["picture"].setGlow(myBlur);

    Clip& arrows = context.add("HScrollbar_1", "scroll", "mcScrollbar");
    scope.onPress(arrows["mcUpLeft"], [this] { opMoveArrow(kArrowStep); });
    scope.onPress(arrows["mcDownRight"], [this] { opMoveArrow(-kArrowStep); });
    // Listening on the root, and for the pointer leaving the stage, ends the hold even when the
    // pointer is let go away from the arrow.
    for (const Input kind : {Input::Release, Input::StageLeave}) {
        scope.on(scope.stage().root(), kind, [this](const InputEvent&) { releaseArrows(); });
    }
    // The first paint also builds the slots and, with them, the scroller that their tap handlers
    // read.
    show(kNoItem, false);
}

void InventoryBar::show(Item selected, bool makingRoom) {
    std::vector<Item> items = inventory_.items();
    if (makingRoom) {
        items.insert(items.begin(), LastFNo_);
    }
    // Pads the list with the empty marker. With five slots and two items this gives five entries;
    // when making room it gives six: an empty one, the two items, three empty ones.
    items.resize(static_cast<std::size_t>(inventory_.slotCount()) + (makingRoom ? 1 : 0), LastFNo_);

    if (items.size() != slots_.size()) {
        while (slots_.size() < items.size()) {
            addPage();
        }
        while (slots_.size() > items.size()) {
            removePage();
        }
        setScroller();
    }
    for (std::size_t index = 0; index < items.size(); ++index) {
        slots_[index].show(items[index], inventory_.stacked(items[index]), pictureOf_(items[index]));
        slots_[index].clip()["chosen"].setVisible(items[index] == selected && selected != LastFNo_);
        slots_[index].clip().setHandCursor(items[index] != LastFNo_);
    }
    Invbox_.clip().setVisible(selected != kNoItem);
    Invbox_.show(selected, inventory_.stacked(selected), pictureOf_(selected));
}

// Slots count from 1, so slot 1 reads index 0. For 0 the subtraction wraps round to a huge index,
// and `at` throws as it does past the end.
Point InventoryBar::placeOf(int slot) const {
    return slots_.at(static_cast<std::size_t>(slot) - 1).clip()["picture"].localToGlobal({});
}

void InventoryBar::addPage() {
    const std::size_t number = slots_.size() + 1;
    Clip& slot = context_.add("containermc", mcContainer_, numberedKey("i", static_cast<int>(number)));
    // The slot is not in `slots_` yet, so the size is the number of slots above it. With an area
    // 60 high, the third slot stands at (60 + 2) * 2 = 124.
    slot.setY((slot["area"].height() + kSlotGap) * static_cast<double>(slots_.size()));
    slots_.emplace_back(context_, slot);
    slot.onClick([this, &slot, number] {
        // Compared at the time of the tap: the last slot of the present list stays silent, and
        // begins to answer once another is added below it. The clip's frame is the item, because
        // `ItemTile::show` puts it there.
        if (number < slots_.size()) {
            slotTapped.emit(slot.currentFrame(), scroller_->isMovedV());
        }
    });
    slot.on(Input::Out, [this](const InputEvent&) { mouseOut.emit(); });
}

void InventoryBar::removePage() {
    slots_.back().clip().remove();
    slots_.pop_back();
}

void InventoryBar::setScroller() {
    // A new scroller, because the old one may be in the middle of a throw.
    scroller_.emplace(scope_.stage());
    // A tween still running would move the list away from the top again.
    mcContainer_.stopTweens();
    mcContainer_.setY(0);
    scroller_->setOrientation(Scroller::Orientation::Vertical);
    scroller_->setDuration(0.2);
    scroller_->setHoldArea(15);
    scroller_->setBoundWidth(kBoundWidth);
    scroller_->setBoundHeight(kBoundHeight);
    scroller_->setContent(mcContainer_);
    scroller_->follow(mcContainer_);
}

void InventoryBar::opMoveArrow(double unitsPerFrame) {
    // Ends an earlier hold first, so that two arrows never pull at once.
    releaseArrows();
    arrowHeld_ = scope_.onTick([this, unitsPerFrame] {
        // A list 700 high may go up to 500 - 700 = -200, which takes 40 ticks of 5. For a list
        // shorter than the window the minimum gives 0, which keeps the clamp's bounds in order and
        // the list still.
        const double end = std::min(kBoundHeight - mcContainer_.height(), 0.0);
        mcContainer_.setY(std::clamp(mcContainer_.y() + unitsPerFrame, end, 0.0));
    });
}

} // namespace qm
