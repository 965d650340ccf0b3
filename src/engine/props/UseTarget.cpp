/*
 * Takes a prop through its steps, with the flags as the lasting record of how far it has come.
 * settle skips the steps already done, rests the prop on the matching frame and then waits or
 * finishes. A fitting tap, or a flag change for a step with until, leads to advance, which moves
 * the prop to its next rest and returns to settle. waiting_ is false while it moves and after the
 * end, so taps and flag changes then do nothing.
 */
#include "engine/props/UseTarget.h"

#include "engine/props/Displays.h"
#include "engine/props/Rules.h"
#include "engine/rules/Navigation.h"

namespace qm {
namespace {

constexpr Millis kLeadOnDelay{100};

/// One visit to a `UseTarget`. It lives as long as the prop's clip.
class TargetVisit {
public:
    TargetVisit(UseTarget target, Clip& prop, Play& play) : target_(std::move(target)), prop_(prop), play_(play) {}

    void begin() {
        for (const Input kind : {Input::Press, Input::Click}) {
            prop_.on(kind, [this](const InputEvent& event) { tapped(event); });
        }
        play_.flagSet.connect(prop_.scope(), [this] {
            // waiting_ is tested first because step() reads steps[next_], which is out of range
            // once the steps are done. Steps that take taps are left to tapped, which advances
            // them itself.
            if (waiting_ && step().until && done(step())) {
                advance();
            }
        });
        settle();
    }

private:
    const UseStep& step() const { return target_.steps[next_]; }
    Clip& part(const std::string& name) const { return name.empty() ? prop_ : prop_[name]; }

    bool done(const UseStep& step) const {
        if (step.until) {
            return play_.holds(*step.until);
        }
        if (!step.sockets.empty()) {
            return std::ranges::all_of(step.sockets, [this](const Socket& socket) { return play_.holds(socket.sets); });
        }
        return play_.holds(step.sets);
    }

    int frameOf(const std::string& label, int leftOut) const {
        const std::optional<int> frame = label.empty() ? leftOut : prop_.frameOf(label);
        if (!frame) {
            throw ScriptError(prop_.path() + " has no label \"" + label + '"');
        }
        return *frame;
    }

    /// Where the prop stands once the steps before `next_` are done.
    int restingFrame() const {
        return next_ == 0 ? frameOf(target_.start, 1) : frameOf(target_.steps[next_ - 1].rest, prop_.totalFrames());
    }

    void settle() {
        // Stops at the first step not done: if steps 1 and 3 are done but 2 is not, next_ becomes
        // 1 and the prop waits for step 2.
        while (next_ < target_.steps.size() && done(step())) {
            ++next_;
        }
        prop_.gotoAndStop(restingFrame());
        // Must follow the jump, because the children are looked up on the frame now shown.
        showFilledParts();
        if (next_ < target_.steps.size()) {
            wait();
        } else {
            finish();
        }
    }

    void wait() {
        waiting_ = true;
        showHand(true);
        if (step().onWait) {
            step().onWait(play_);
        }
    }

    void showHand(bool on) const {
        for (const Socket& socket : step().sockets) {
            part(socket.tap).setHandCursor(on);
        }
        if (step().sets.named()) {
            part(step().tap).setHandCursor(on);
        }
    }

    /// Filled sockets and turned knobs stay so for as long as the prop's frames show them.
    void showFilledParts() const {
        const auto showOnce = [this](const Flag& flag, const std::string& name) {
            if (Clip* const child = play_.holds(flag) ? prop_.find(name) : nullptr) {
                child->gotoAndStop(child->totalFrames());
            }
        };
        for (const UseStep& any : target_.steps) {
            for (const Socket& socket : any.sockets) {
                showOnce(socket.sets, socket.holder);
            }
            for (const std::string& name : any.turns) {
                showOnce(any.sets, name);
            }
        }
    }

    void tapped(const InputEvent& event) {
        if (!waiting_ || step().until || event.kind != step().on || namesScene(event.target.name())) {
            return;
        }
        if (step().sockets.empty()) {
            onHit(step().tap, step().item, step().sets, event.target);
        }
        // All sockets are tried, since several may share a tap and differ in item.
        for (const Socket& socket : step().sockets) {
            onHit(socket.tap, socket.item, socket.sets, event.target);
        }
        showFilledParts();
        if (done(step())) {
            advance();
        }
    }

    /// Does a step, or fills a socket, if the tap and the selected item fit it.
    void onHit(const std::string& tap, Item item, const Flag& flag, const Clip& tapped) {
        const bool fits = item == kNoItem || item == play_.selected();
        // turnedFully comes last because it moves the children, which a tap that misses or lacks
        // the item must not do.
        if (!fits || play_.holds(flag) || !part(tap).contains(tapped) || !turnedFully()) {
            return;
        }
        play_.set(flag);
        if (item != kNoItem) {
            play_.HitFun();
        }
    }

    /// Turns the step's children on by one.
    bool turnedFully() const {
        if (step().turns.empty()) {
            return true;
        }
        for (const std::string& name : step().turns) {
            prop_[name].gotoAndStop(prop_[name].currentFrame() + 1);
        }
        // With a first child of 4 frames resting on 1, the third tap brings it to 4 and completes
        // the step.
        const Clip& leader = prop_[step().turns.front()];
        return leader.currentFrame() == leader.totalFrames();
    }

    void advance() {
        // The motion and the hand belong to the step being left, so both are dealt with before
        // next_ moves on. A jump calls settle before moveProp returns, so the state must be
        // complete by then.
        const Motion motion = step().motion;
        showHand(false);
        waiting_ = false;
        played_ = true;
        ++next_;
        moveProp(play_, prop_, restingFrame(), motion, [this] { settle(); });
    }

    void finish() {
        hideHint(play_, target_.hint);
        target_.offers.offerIn(prop_, play_);
        if (target_.atEnd) {
            target_.atEnd(play_);
        }
        // atEnd may already have left the scene, and then no second jump may follow.
        if (target_.leadsTo.empty() || prop_.removed()) {
            return;
        }
        // Reached by play, or with no flag given, the prop leads on at once; on entry it does so
        // if the flag is not yet set, so later visits stay here.
        if (played_ || !target_.leadsOnEntryUntil.named()) {
            play_.goTo(target_.leadsTo);
        } else if (!play_.holds(target_.leadsOnEntryUntil)) {
            play_.set(target_.leadsOnEntryUntil);
            GoesTo{.label = target_.leadsTo, .after = kLeadOnDelay}(play_);
        }
    }

    UseTarget target_;
    Clip& prop_;
    Play& play_;
    std::size_t next_ = 0;
    bool waiting_ = false;
    bool played_ = false;
};

} // namespace

void UseTarget::operator()(Play& play) const {
    Clip& prop = play[clip];
    prop.attach<TargetVisit>(*this, prop, play).begin();
}

} // namespace qm
