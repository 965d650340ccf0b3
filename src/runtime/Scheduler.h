#pragma once

#include "runtime/ClipRef.h"
#include "runtime/Scope.h"

#include <map>

namespace qm {

/// The stage's timers, frame ticks and tweens, in the order they fall due. Game code reaches it through a `Scope`.
class Scheduler {
public:
    explicit Scheduler(Stage& stage) : stage_(stage) {}

    Millis now() const { return now_; }
    int frameRate() const { return frameRate_; }
    void setFrameRate(int framesPerSecond);

    std::shared_ptr<Job> timer(Millis delay, bool repeats, Action action);
    std::shared_ptr<Job> tickListener(Action action);
    /// `clip` and `to` are for the tween of a clip; `step` is for any other.
    std::shared_ptr<Job> animation(double seconds, Clip* clip, Tween to, std::function<void(double)> step);
    void stopTweens(const Clip& clip);

    std::optional<Millis> nextWake() const;
    /// The same, leaving out up to `Stage::kQuietTicks` ticks that would change nothing.
    std::optional<Millis> nextWakeToShow() const;
    /// Runs what falls due up to `time`. What repeats and is more than `patience` late skips the turns it missed.
    void advanceTo(Millis time, std::optional<Millis> patience);

private:
    struct Timer;
    struct TickListener;
    struct Animation;

    std::optional<Millis> nextTimer() const;
    /// After `skipped` more ticks.
    std::optional<Millis> nextTick(int skipped = 0) const;
    std::optional<Millis> nextAnimationStep() const;
    void runTimer(Millis earliestRepeat);
    void runTick();
    void runAnimations();
    void step(Animation& animation);

    Stage& stage_;
    Millis now_{0};
    int frameRate_ = 24;
    Millis tickOrigin_{0};
    Millis ticksDoneUntil_{0};
    Millis lastAnimationStep_{0};
    std::multimap<Millis, std::weak_ptr<Timer>> timers_;
    std::vector<std::weak_ptr<TickListener>> tickListeners_;
    std::vector<std::weak_ptr<Animation>> animations_;
};

} // namespace qm
