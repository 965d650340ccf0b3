/*
 * Runs timers, frame ticks and animation steps on one clock, in the order in which they fall due.
 * advanceTo asks for the earliest wake, moves the clock there, runs one kind of work as a stage
 * event and asks again, so jobs added or ended by a callback count at once. At the same moment
 * timers go first, then ticks, then animations. The lists hold weak references only: a job lasts
 * while someone keeps the pointer returned and it has not ended.
 */
#include "runtime/Scheduler.h"

#include "runtime/Stage.h"

#include <array>

namespace qm {
namespace {

/// Tweens are stepped at a display's pace, not at the timelines' 24 frames a second.
constexpr Millis kAnimationStep{16};

// Member pointers let one loop read and write all tweened properties. The row number is also the
// index into Animation::from.
struct TweenProperty {
    std::optional<double> Tween::*target;
    double (Clip::*get)() const;
    void (Clip::*set)(double);
};

constexpr std::array<TweenProperty, 6> kTweenProperties{{
    {&Tween::x, &Clip::x, &Clip::setX},
    {&Tween::y, &Clip::y, &Clip::setY},
    {&Tween::scaleX, &Clip::scaleX, &Clip::setScaleX},
    {&Tween::scaleY, &Clip::scaleY, &Clip::setScaleY},
    {&Tween::rotation, &Clip::rotation, &Clip::setRotation},
    {&Tween::alpha, &Clip::alpha, &Clip::setAlpha},
}};

template <class Kind>
std::shared_ptr<Kind> live(const std::weak_ptr<Kind>& weak) {
    auto job = weak.lock();
    return job && !job->ended ? job : nullptr;
}

template <class Kind>
bool anyLive(const std::vector<std::weak_ptr<Kind>>& jobs) {
    return std::ranges::any_of(jobs, [](const auto& weak) { return live(weak) != nullptr; });
}

template <class Kind>
void dropEnded(std::vector<std::weak_ptr<Kind>>& jobs) {
    std::erase_if(jobs, [](const auto& weak) { return !live(weak); });
}

// A missing time counts as never.
std::optional<Millis> earlier(std::optional<Millis> a, std::optional<Millis> b) {
    return a && (!b || *a <= *b) ? a : b;
}

} // namespace

struct Scheduler::Timer : Job {
    std::optional<Millis> period;
    Action action;
};

struct Scheduler::TickListener : Job {
    Action action;
};

struct Scheduler::Animation : Job {
    Millis start{0};
    Millis end{0};
    // Unset for an animation that only calls its step function. Set but empty means that the clip
    // has been removed.
    std::optional<ClipRef> clip;
    std::array<double, kTweenProperties.size()> from{};
    Tween to;
    std::function<void(double)> step;
};

void Scheduler::setFrameRate(int framesPerSecond) {
    if (framesPerSecond != frameRate_) {
        frameRate_ = std::clamp(framesPerSecond, 0, 1000);
        // A new rate starts a new grid at the present moment, so old tick numbers are not read at
        // the new rate. Rate 0 halts ticks and animations, while timers go on.
        tickOrigin_ = ticksDoneUntil_ = now_;
    }
}

std::shared_ptr<Job> Scheduler::timer(Millis delay, bool repeats, Action action) {
    auto timer = std::make_shared<Timer>();
    if (repeats) {
        timer->period = delay;
    }
    timer->action = std::move(action);
    timers_.emplace(now_ + std::max(delay, Millis{0}), timer);
    return timer;
}

std::shared_ptr<Job> Scheduler::tickListener(Action action) {
    auto listener = std::make_shared<TickListener>();
    listener->action = std::move(action);
    dropEnded(tickListeners_);
    tickListeners_.push_back(listener);
    return listener;
}

std::shared_ptr<Job> Scheduler::animation(double seconds, Clip* clip, Tween to, std::function<void(double)> step) {
    // Besides tidying, this ensures that the lock in the loop below yields a job.
    dropEnded(animations_);
    if (animations_.empty()) {
        // After a time without animations the last step lies far back; starting from now gives the
        // first step its full 16 ms.
        lastAnimationStep_ = now_;
    }
    auto animation = std::make_shared<Animation>();
    animation->start = now_;
    animation->end = now_ + Millis{std::llround(std::max(seconds, 0.0) * 1000)};
    if (clip) {
        animation->clip = *clip;
        for (std::size_t i = 0; i < kTweenProperties.size(); ++i) {
            animation->from[i] = (clip->*kTweenProperties[i].get)();
        }
        for (const auto& weak : animations_) {
            const auto older = weak.lock();
            // The newer tween takes over the properties it names. If the older one moves x and
            // alpha and the new one moves x, the older goes on fading and still completes.
            if (older->clip && older->clip->get() == clip) {
                for (const TweenProperty& property : kTweenProperties) {
                    if (to.*property.target) {
                        (older->to.*property.target).reset();
                    }
                }
                if (to.visible) {
                    older->to.visible.reset();
                }
            }
        }
        // Shown at the start, whereas hiding waits for the last step, so that a fade is seen in
        // either direction.
        if (to.visible == true) {
            clip->show();
        }
    }
    animation->to = std::move(to);
    animation->step = std::move(step);
    animations_.push_back(animation);
    return animation;
}

// Stopped tweens do not run onComplete.
void Scheduler::stopTweens(const Clip& clip) {
    for (const auto& weak : animations_) {
        if (const auto animation = live(weak); animation && animation->clip && animation->clip->get() == &clip) {
            animation->ended = true;
        }
    }
}

std::optional<Millis> Scheduler::nextTimer() const {
    for (const auto& [due, timer] : timers_) {
        if (live(timer)) {
            // An overdue timer is due now, so the clock does not run backwards.
            return std::max(due, now_);
        }
    }
    return std::nullopt;
}

std::optional<Millis> Scheduler::nextTick(int skipped) const {
    if (frameRate_ == 0 || !(stage_.anyClipPlaying() || anyLive(tickListeners_))) {
        return std::nullopt;
    }
    // Ticks stay on one grid through any sleep, so that 24 of them take exactly a second.
    const auto number = (ticksDoneUntil_ - tickOrigin_).count() * frameRate_ / 1000 + 1 + skipped;
    // Rounded up to whole milliseconds: at 24 a second the ticks fall at 42, 84 and so on, and the
    // 24th at 1000. Rounding down would give 41, where the division above does not yet count the
    // first tick as done, and it would come again.
    return tickOrigin_ + Millis{(number * 1000 + frameRate_ - 1) / frameRate_};
}

std::optional<Millis> Scheduler::nextAnimationStep() const {
    if (frameRate_ == 0) {
        return std::nullopt;
    }
    std::optional<Millis> next;
    for (const auto& weak : animations_) {
        if (const auto animation = live(weak)) {
            // The end caps the wait, so a 20 ms animation steps at 16 and at 20.
            next = earlier(next, std::max(now_, std::min(animation->end, lastAnimationStep_ + kAnimationStep)));
        }
    }
    return next;
}

std::optional<Millis> Scheduler::nextWake() const {
    return earlier(nextTimer(), earlier(nextTick(), nextAnimationStep()));
}

std::optional<Millis> Scheduler::nextWakeToShow() const {
    // A tick listener may do anything, so no tick is slept through while one is live. Ticks
    // skipped here still run later, since advanceTo goes by nextWake.
    const int quiet = anyLive(tickListeners_) ? 0 : stage_.quietTicksAhead(Stage::kQuietTicks);
    return earlier(nextTimer(), earlier(nextTick(quiet), nextAnimationStep()));
}

void Scheduler::advanceTo(Millis time, std::optional<Millis> patience) {
    // After a long sleep, ticks and animation steps older than the patience are dropped: advancing
    // to 10000 with a patience of 250 starts the ticks after 9750. One-shot timers are still run.
    const Millis oldestTurn = patience ? time - *patience : Millis::min();
    ticksDoneUntil_ = std::max(ticksDoneUntil_, oldestTurn);
    lastAnimationStep_ = std::max(lastAnimationStep_, oldestTurn);
    for (auto due = nextWake(); due && *due <= time; due = nextWake()) {
        const bool timerIsDue = nextTimer() == due;
        const bool tickIsDue = nextTick() == due;
        now_ = *due;
        // When a timer and a tick coincide, only the timer runs in this round. Marking ticks done
        // to 1 ms earlier lets the next round find the tick again.
        ticksDoneUntil_ = std::max(ticksDoneUntil_, tickIsDue && timerIsDue ? now_ - Millis{1} : now_);
        stage_.dispatch([&] { timerIsDue ? runTimer(oldestTurn) : tickIsDue ? runTick() : runAnimations(); });
    }
    now_ = std::max(now_, time);
    ticksDoneUntil_ = std::max(ticksDoneUntil_, now_);
    // Clears dead timers at the front only; those behind a live one wait their turn.
    timers_.erase(timers_.begin(),
                  std::ranges::find_if(timers_, [](const auto& entry) { return !!live(entry.second); }));
}

void Scheduler::runTimer(Millis earliestRepeat) {
    std::shared_ptr<Timer> timer;
    // Ends because it is called only when nextTimer has found a live timer.
    while (!timer) {
        timer = live(timers_.extract(timers_.begin()).mapped());
    }
    if (timer->period) {
        // Queued again before the action runs, so an action that raises an error keeps its
        // repeats. With a period of 100, a timer run at 500 while the limit is 9750 comes next at
        // 9850, not 600.
        timers_.emplace(std::max(now_, earliestRepeat) + *timer->period, timer);
    } else {
        timer->ended = true;
    }
    timer->action();
}

void Scheduler::runTick() {
    // Copied, so a listener added during this tick waits for the next one.
    const auto listeners = tickListeners_;
    stage_.advancePlayingClips();
    for (const auto& weak : listeners) {
        if (const auto listener = live(weak)) {
            stage_.dispatch(listener->action);
        }
    }
}

void Scheduler::runAnimations() {
    lastAnimationStep_ = now_;
    // Callbacks may start animations and so change the list, hence the copy.
    for (const auto& weak : std::vector(animations_)) {
        if (const auto animation = live(weak)) {
            stage_.dispatch([&] { step(*animation); });
        }
    }
    dropEnded(animations_);
}

void Scheduler::step(Animation& animation) {
    const bool last = now_ >= animation.end;
    const double time =
        last ? 1 : double((now_ - animation.start).count()) / double((animation.end - animation.start).count());
    const double progress = eased(animation.to.ease, time);
    // Ended before its callbacks run, so that one that raises an error does not come round again.
    animation.ended = last;
    if (!animation.clip) {
        animation.step(progress);
    } else if (Clip* clip = animation.clip->get()) {
        for (std::size_t i = 0; i < kTweenProperties.size(); ++i) {
            if (const auto& target = animation.to.*kTweenProperties[i].target) {
                (clip->*kTweenProperties[i].set)(std::lerp(animation.from[i], *target, progress));
            }
        }
        if (last && animation.to.visible == false) {
            clip->hide();
        }
    } else {
        // The clip has gone, so the tween ends without onUpdate or onComplete.
        animation.ended = true;
        return;
    }
    if (animation.to.onUpdate) {
        animation.to.onUpdate();
    }
    if (last && animation.to.onComplete) {
        animation.to.onComplete();
    }
}

} // namespace qm
