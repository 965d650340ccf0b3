/*
 * Changes the selection and the inventory, then redraws the bar from both. Selecting, using and
 * removing act at once, while a pickup runs on two timers: the first stores the item and calls
 * `landed`, the second calls `done`. Both end with the scope, so an earlier end leaves the
 * inventory unchanged.
 */
#include "engine/Satchel.h"

#include "runtime/Stage.h"

namespace qm {
namespace {

constexpr double kFlightSeconds = 0.1;
constexpr double kTakeOffScale = 1.6;
constexpr Millis kUntilPlaced{500};
constexpr Millis kUntilStacked{300};
constexpr Millis kUntilAtRest{200};

} // namespace

Satchel::Satchel(const LevelContext& context, LevelData& data, Item LastFNo, Scope& scope)
    : context_(context), data_(data), scope_(scope), bar_(context, data.inventory(), LastFNo, scope) {}

void Satchel::select(Item item) {
    CFrameL_ = item;
    SupFun();
}

void Satchel::useSelected() {
    // True means that the last one is gone; a stack with some left stays selected.
    select(data_.useItem(CFrameL_) ? kNoItem : CFrameL_);
}

void Satchel::remove(Item item) {
    if (data_.removeItem(item)) {
        // Else the item box would go on showing, and offering to targets, an item that the player no longer holds.
        if (CFrameL_ == item && !data_.inventory().slotOf(item)) {
            CFrameL_ = kNoItem;
        }
        SupFun();
    }
}

void Satchel::pickUp(Item item, Action landed, Action done) {
    const bool stacks = data_.inventory().stacked(item) > 0;
    pickingUp_ = true;
    // A stacked item joins a slot that already exists.
    makingRoom_ = !stacks;
    SupFun();

    Clip& gameMc = context_.gameMc;
    Clip& flying = context_.add("Item", gameMc, "tweenMc");
    flying.gotoAndStop(item);
    flying.setPosition(gameMc.globalToLocal(scope_.stage().pointer().position()));
    flying.setScale(kTakeOffScale, kTakeOffScale);
    const Point goal =
        stacks ? gameMc.globalToLocal(bar_.placeOf(*data_.inventory().slotOf(item))) : gameMc["pobjMc"].position();
    scope_.tween(flying, kFlightSeconds, {.x = goal.x, .y = goal.y, .scaleX = 1, .scaleY = 1});

    const Millis untilLanded = stacks ? kUntilStacked : kUntilPlaced;
    scope_.after(untilLanded, [this, item, &flying, landed = std::move(landed)] {
        flying.remove();
        OncompleteFunction(item);
        landed();
    });
    // Counted from the tap: 500 + 200 = 700 ms for a new slot, 300 + 200 = 500 ms for a stack.
    scope_.after(untilLanded + kUntilAtRest, [this, done = std::move(done)] {
        // Cleared before `done`, since `PlayScreen::holdInput`, called from there, keeps input
        // locked while this is set.
        pickingUp_ = false;
        done();
    });
}

void Satchel::OncompleteFunction(Item item) {
    makingRoom_ = false;
    data_.addItem(item);
    SupFun();
    bar_.pulse(*data_.inventory().slotOf(item));
}

} // namespace qm
