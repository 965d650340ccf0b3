#pragma once

#include "engine/rules/Flag.h"
#include "engine/rules/Item.h"
#include "runtime/Clip.h"
#include "runtime/Signal.h"

namespace qm {

class Play;

/// Anything that happens in a level: a prop setting itself up as its scene is entered, a rule, a hook. The kinds in
/// `engine/props` are effects, and so is any `[](Play& play) { ... }`.
using Effect = std::function<void(Play&)>;

/// One of a level's puzzles that has a skip button and a solution page. As a prop it puts up both buttons, in its
/// scene's holders `scont`, `scont1` and `vcont`.
struct SkippablePuzzle {
    int number = 1; ///< Within the level; names its solution page.
    Flag solved;
    std::string reward; ///< The scene that a solve or a skip leads to.
    Flag walkthroughOpened;
    When helpOnce; ///< The buttons stay hidden on a visit that begins before this holds.

    void operator()(Play& play) const;
};

/// One game of a level, from its first scene to its end: all that props, puzzles and hooks may ask of the engine.
/// It outlives whatever is scheduled on `scope()` or on a clip of a scene.
class Play {
public:
    virtual ~Play() = default;

    // ---- Scenes

    /// The scene on show. It is made afresh at every entry, and what is scheduled on its `scope()` ends with the visit.
    virtual Clip& scene() const = 0;
    /// A clip of the scene, by name or dotted path; raises `ScriptError` when it is not there.
    Clip& operator[](std::string_view path) const { return scene()[path]; }
    virtual const std::string& currentLabel() const = 0;
    /// Enters a scene, or ends the level for "cong". The scene on show and a label that the level lacks do nothing.
    virtual void goTo(std::string_view label) = 0;
    /// For what goes on when the scene is left. It ends with the game.
    virtual Scope& scope() = 0;

    // ---- Flags

    virtual bool holds(const When& condition) const = 0;
    /// In the saved game too.
    virtual void set(const Flag& flag) = 0;

    // ---- Items

    virtual bool carries(Item item) const = 0;
    /// What the item box shows; `kNoItem` while it is hidden.
    virtual Item selected() const = 0;
    /// Uses up the selected item, or one of a stack, which stays selected while it lasts.
    virtual void HitFun() = 0;
    /// Ends the selection and uses nothing.
    virtual void deselect() = 0;
    /// Takes an item out of the inventory, if it is there.
    virtual void visiblefalse(Item item) = 0;
    /// Flies an item from the pointer into the inventory, with input locked, and sets `taken` as it lands.
    virtual void clickFunction(Item item, const Flag& taken) = 0;

    // ---- Input and sound

    /// Lock and unlock all input to the level, for an animation. Not counted; leaving the scene unlocks too.
    virtual void enablefalse() = 0;
    virtual void enabletrue() = 0;
    /// "arrowsnd", the click, or "itemcollect"; silent while effects are off.
    virtual void playsound(std::string_view name) = 0;

    // ---- Skippable puzzles

    virtual void offerHelp(const SkippablePuzzle& puzzle) = 0;
    /// Sets the puzzle's flag and, unless it was set, reports the solve to the shell. Then goes to the reward: at once
    /// from wherever the player is, or after `delay` if they are still in the same scene by then.
    virtual void solve(const SkippablePuzzle& puzzle, Millis delay = {}) = 0;

    // ---- News. Connect with `scene().scope()` to listen for one visit.

    Signal<> flagSet;
    /// A slot was tapped, before an inspectable item opens its view.
    Signal<Item> itemSelected;
    /// With the hint's number and the level's `HintPages` clip, which stands on that hint.
    Signal<int, Clip&> hintShown;
    /// The close-up's `downbtn` was tapped, and the room is about to show.
    Signal<> goingBack;
};

inline void SkippablePuzzle::operator()(Play& play) const {
    play.offerHelp(*this);
}

} // namespace qm
