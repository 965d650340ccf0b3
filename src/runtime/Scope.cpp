/*
 * Turns requests for timers, ticks, tweens and input into jobs that end together. The scheduler
 * and the clips keep only weak pointers to these jobs, while `jobs_` owns them through `adopt`. A
 * job is stopped by its `ended` flag, and its memory is let go later.
 */
#include "runtime/Scope.h"

#include "runtime/Stage.h"

namespace qm {

Task Scope::after(Millis delay, Action action) {
    return adopt(stage_.scheduler_.timer(delay, false, std::move(action)));
}

Task Scope::every(Millis period, Action action) {
    // A period of 0 or less becomes 1 ms, so that each turn falls due later than the last.
    return adopt(stage_.scheduler_.timer(std::max(period, Millis{1}), true, std::move(action)));
}

Task Scope::onTick(Action action) {
    return adopt(stage_.scheduler_.tickListener(std::move(action)));
}

Task Scope::tween(Clip& clip, double seconds, Tween to) {
    return adopt(stage_.scheduler_.animation(seconds, &clip, std::move(to), {}));
}

Task Scope::animate(double seconds, Ease ease, std::function<void(double)> step, Action onComplete) {
    return adopt(stage_.scheduler_.animation(seconds, nullptr, {.ease = ease, .onComplete = std::move(onComplete)},
                                             std::move(step)));
}

Task Scope::on(Clip& clip, Input kind, InputHandler handler, std::string_view name) {
    for (const auto& weak : clip.listeners_) {
        if (const auto known = weak.lock(); known && known->is(*this, kind, name)) {
            known->handler = std::move(handler);
            return Task(known);
        }
    }
    auto listener = std::make_shared<Clip::Listener>();
    listener->owner = this;
    listener->kind = kind;
    listener->name = name;
    listener->handler = std::move(handler);
    // On a removed clip the listener starts out ended.
    listener->ended = clip.removed();
    std::erase_if(clip.listeners_, [](const auto& weak) { return weak.expired(); });
    clip.listeners_.push_back(listener);
    // A caption with a listener of its own takes taps.
    ++clip.stage().inputRevision_;
    return adopt(std::move(listener));
}

void Scope::off(Clip& clip, Input kind, std::string_view name) {
    for (const auto& weak : clip.listeners_) {
        if (const auto known = weak.lock(); known && known->is(*this, kind, name)) {
            // The entry is only marked here. It leaves the clip's list in a later `on`, once
            // nothing owns the job.
            known->ended = true;
        }
    }
}

Task Scope::onClick(Clip& clip, Action action) {
    return on(clip, Input::Click, [action = std::move(action)](const InputEvent&) { action(); });
}

Task Scope::onPress(Clip& clip, Action action) {
    return on(clip, Input::Press, [action = std::move(action)](const InputEvent&) { action(); });
}

void Scope::clear() {
    // `jobs_` is emptied first and the jobs are let go last, so code run by a handler's
    // destruction finds no half-cleared list.
    const auto jobs = std::exchange(jobs_, {});
    for (const auto& job : jobs) {
        job->ended = true;
    }
}

void Scope::close() {
    closed_ = true;
    clear();
}

Task Scope::adopt(std::shared_ptr<Job> job) {
    if (closed_) {
        job->ended = true;
        return {};
    }
    // Sweeping only when the list would have to grow keeps adopting cheap and the list bounded.
    if (jobs_.size() == jobs_.capacity()) {
        std::erase_if(jobs_, [](const auto& kept) { return kept->ended; });
    }
    return Task(jobs_.emplace_back(std::move(job)));
}

// One job without work stands for the scope in its guards. `clear` ends it, so older guards stay
// dead while the next call makes a new job.
Task Scope::life() {
    if (!life_.active()) {
        life_ = adopt(std::make_shared<Job>());
    }
    return life_;
}

} // namespace qm
