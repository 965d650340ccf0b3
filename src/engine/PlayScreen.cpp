#include "engine/PlayScreen.h"

#include "engine/props/Rules.h"
#include "engine/rules/Navigation.h"
#include "engine/rules/Score.h"
#include "engine/views/PuzzleHelp.h"

namespace qm {
namespace {

/// The label that stands for the scene to continue in.
constexpr std::string_view kReturnLabel = "main";

const SceneEntry& requireScene(const LevelTable& table, const std::string& label) {
    const SceneEntry* const entry = table.findScene(label);
    if (!entry) {
        throw ScriptError("the level has no scene \"" + label + '"');
    }
    return *entry;
}

} // namespace

PlayScreen::PlayScreen(const LevelContext& context, const LevelTable& table, const Bundle& bundle, LevelData& data,
                       Scope& scope, Action endLevel)
    : context_(context), table_(table), data_(data), scope_(scope), endLevel_(std::move(endLevel)),
      sceneHolder_(context.gameMc["scene"]), dialogs_(context.gameMc["dialogs"]), display_(context, bundle),
      satchel_(context, data, table.LastFNo, scope), hints_(context), settings_(context),
      entry_(&requireScene(table, data.currentlabel())) {
    // What stands in a scene, and a dialog over it, is the engine's own child to anyone who looks for it by path.
    sceneHolder_.setName({});
    dialogs_.setName({});

    scope.onClick(display_.settingsButton(), [this] { settings_.settings_fun(); });
    settings_.skipAnswered.connect(scope, [this](bool granted) { level_skipfun(granted); });
    satchel_.bar().slotTapped.connect(scope, [this](Item item, bool endedDrag) { downFun(item, endedDrag); });
    satchel_.bar().mouseOut.connect(scope, [this] { display_.showItemName(kNoItem); });
    if (!table.looks.empty()) {
        satchel_.bar().setLooks([this](Item item) {
            const Flags& flags = lookFlags_ ? *lookFlags_ : data_.flags();
            const auto found = std::ranges::find_if(table_.looks, [&flags, item](const ItemLook& look) {
                return look.item == item && look.when.holds(flags);
            });
            if (found == table_.looks.end()) {
                return item;
            }
            // Once the whole has been taken, what is left of the part in its own slot is nothing: the slot stands
            // empty until the level's rules take it away, rather than showing the whole twice.
            return carries(found->looksLike) ? table_.LastFNo : found->looksLike;
        });
        satchel_.select(satchel_.selected());
    }
    scope.on(sceneHolder_, Input::Press, [this](const InputEvent& event) { checkToShowHint(event.target.name()); });
}

void PlayScreen::startgame() {
    display_.showClock(clockText(data_.timeCount()));
    data_.hideinventary();
    // Before the scene, so that a scene which ends the level stops the clock and the music for good.
    resume();
    run(table_.innerWindowFunc);
    if (!over() && !scene_) {
        enter(*entry_);
    }
}

void PlayScreen::removel() {
    context_.soundoff();
    clock_.cancel();
    router_.cancel();
    satchel_.bar().releaseArrows();
    settings_.hidePause();
}

void PlayScreen::resume() {
    clock_.cancel();
    clock_ = scope_.every(std::chrono::seconds(1), [this] { timerfun(); });
    router_ = scope_.on(sceneHolder_, Input::Click, [this](const InputEvent& event) { zoomFun(event.target.name()); });
    if (!settingsOpen()) {
        context_.gamesound();
    } else {
        settings_.holdMusic();
    }
}

LevelStatus PlayScreen::status() const {
    return {.locked = !context_.gameMc.takesInput(),
            .finishing = finishedInView_.active(),
            .items = data_.inventory().items(),
            .selected = selected()};
}

void PlayScreen::goTo(std::string_view label) {
    if (over()) {
        return;
    }
    if (label == kEndScreen) {
        endLevel_();
        return;
    }
    const SceneEntry* const entry = table_.findScene(label == kReturnLabel ? data_.currentlabel() : label);
    if (entry && entry != entry_) {
        enter(*entry);
    }
}

void PlayScreen::enter(const SceneEntry& entry) {
    Clip& next = context_.add(entry.label, sceneHolder_);
    scene_.remove();
    scene_ = next;
    entry_ = &entry;
    dialogs_.removeAddedChildren();
    // The animation that held the input has gone with its scene.
    enabletrue();
    data_.enter(entry);
    if (HintSheet::offeredIn(next)) {
        data_.listHints();
    }
    for (const Effect& prop : entry.props) {
        if (!next.removed()) {
            prop(*this);
        }
    }
}

void PlayScreen::run(const std::vector<Effect>& effects) {
    for (const Effect& effect : effects) {
        if (!over()) {
            effect(*this);
        }
    }
}

void PlayScreen::set(const Flag& flag) {
    if (over()) {
        return;
    }
    const Flags before = data_.flags();
    if (!data_.set(flag)) {
        return;
    }
    if (!table_.looks.empty()) {
        // A step that an animation shows sets its flag at the tap and then holds the input: an item changed by it
        // changes in its slot when the animation comes to rest, as it does in its view. Otherwise, at once.
        if (animating_) {
            lookFlags_ = lookFlags_.value_or(before);
        } else {
            satchel_.select(satchel_.selected());
            if (!lookedBefore_) {
                lookedBefore_ = before;
                scope_.after(Millis{0}, [this] { lookedBefore_.reset(); });
            }
        }
    }
    flagSet.emit();
}

void PlayScreen::showLooks() {
    if (lookFlags_ && !over()) {
        lookFlags_.reset();
        satchel_.select(satchel_.selected());
    }
}

void PlayScreen::clickFunction(Item item, const Flag& taken) {
    satchel_.pickUp(
        item, [this, taken] { set(taken); }, [this] { OncompleteFunction1(); });
    holdInput(animating_);
}

void PlayScreen::OncompleteFunction1() {
    holdInput(animating_);
    context_.parentContainer.AchieveFun17(1);
    run(table_.afterPickUp);
    closeEmptiedView();
}

void PlayScreen::closeEmptiedView() {
    if (over() || entry_->kind != SceneEntry::Kind::InnerView) {
        return;
    }
    const auto shown = std::ranges::find(table_.inspectable, entry_->label, &Inspectable::view);
    // The view of an item that has left the inventory has nothing more to show; it closes as its button would.
    if (shown != table_.inspectable.end() && !carries(shown->item)) {
        closeView();
    }
}

void PlayScreen::closeView() {
    run(table_.onViewClosed);
    data_.SetFrame();
    goTo(lastFrame_);
}

void PlayScreen::offerHelp(const SkippablePuzzle& puzzle) {
    scene().attach<PuzzleHelp>(context_, dialogs_, *this, puzzle, table_.number);
}

void PlayScreen::solve(const SkippablePuzzle& puzzle, Millis delay) {
    // Scheduled before the report, which may wait for the finished puzzle's time in view. It ends with the visit,
    // should the player leave the puzzle first.
    if (delay > Millis{0}) {
        finishedInView_ = scene().scope().after(delay, [this, reward = puzzle.reward] { goTo(reward); });
    }
    if (!holds(puzzle.solved)) {
        set(puzzle.solved);
        context_.parentContainer.AchieveFun1(1);
    }
    if (delay == Millis{0}) {
        goTo(puzzle.reward);
    }
}

void PlayScreen::zoomFun(const std::string& tapped) {
    if (tapped == kBackButton) {
        context_.playClick();
        const std::string& backFrame = entry_->backFrame;
        goingBack.emit();
        goTo(backFrame);
    } else if (tapped == kCloseButton) {
        context_.playClick();
        closeView();
    } else if (namesScene(tapped)) {
        context_.playClick();
        goTo(tapped);
    }
}

void PlayScreen::downFun(Item item, bool endedDrag) {
    display_.showItemName(item == table_.LastFNo ? kNoItem : item);
    if (endedDrag) {
        return;
    }
    satchel_.select(item);
    itemSelected.emit(item);

    const auto inspectable = std::ranges::find(table_.inspectable, item, &Inspectable::item);
    if (inspectable == table_.inspectable.end()) {
        return;
    }
    if (entry_->kind != SceneEntry::Kind::InnerView) {
        deselect();
        lastFrame_ = currentLabel();
        goTo(inspectable->view);
    } else if (!inspectable->selectable) {
        deselect();
    }
}

void PlayScreen::checkToShowHint(const std::string& pressed) {
    const std::optional<int> number = HintSheet::numberOf(pressed);
    if (!number) {
        return;
    }
    context_.playClick();
    if (data_.noteHint(*number)) {
        context_.parentContainer.reduceHint();
    }
    hintShown.emit(*number, hints_.showHint(*number));
}

void PlayScreen::level_skipfun(bool granted) {
    updatecoins();
    if (granted) {
        goTo(kEndScreen);
    }
}

void PlayScreen::timerfun() {
    if (!context_.objCommon.pausevar) {
        data_.countSecond();
        display_.showClock(clockText(data_.timeCount()));
    }
}

void PlayScreen::holdInput(bool held) {
    animating_ = held;
    if (!over()) {
        context_.gameMc.setInput(!animating_ && !satchel_.pickingUp());
    }
    if (!held) {
        showLooks();
    } else if (lookedBefore_ && !lookFlags_ && !over()) {
        // The animation of a change made a moment ago, in the same event.
        lookFlags_ = std::exchange(lookedBefore_, std::nullopt);
        satchel_.select(satchel_.selected());
    }
}

} // namespace qm
