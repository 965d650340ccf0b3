/*
 * Guards events and the start times of running work with one mutex, and signals `changed_` when an
 * event arrives or work ends, so that `await` looks again.
 */
#include "platform/EventQueue.h"

#include <algorithm>

namespace qm {

void EventQueue::post(Event event) {
    {
        const std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
    }
    changed_.notify_all();
    // Called after the lock is released, so `wake_` may itself use the queue.
    if (wake_) {
        wake_();
    }
}

EventQueue::Event EventQueue::take() {
    const std::lock_guard lock(mutex_);
    return takeLocked();
}

EventQueue::Work EventQueue::beginWork() {
    const std::lock_guard lock(mutex_);
    const Time begun = workBegun_.emplace_back(std::chrono::steady_clock::now());
    return {this, [begun](EventQueue* queue) {
                const std::lock_guard ending(queue->mutex_);
                // Works begun at the same instant have equal entries, so it does not matter which
                // one goes.
                queue->workBegun_.erase(std::ranges::find(queue->workBegun_, begun));
                queue->changed_.notify_all();
            }};
}

EventQueue::Event EventQueue::await(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    while (events_.empty() && !workBegun_.empty()) {
        // The newest work sets the limit: with starts at 0 and 3 seconds and a patience of 5,
        // waiting ends at 8.
        const Time limit = workBegun_.back() + patience;
        if (std::chrono::steady_clock::now() >= limit) {
            break;
        }
        changed_.wait_until(lock, limit);
    }
    return takeLocked();
}

EventQueue::Event EventQueue::takeLocked() {
    if (events_.empty()) {
        return {};
    }
    Event event = std::move(events_.front());
    events_.pop_front();
    return event;
}

} // namespace qm
