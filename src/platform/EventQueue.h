#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace qm {

/// The one road from any thread to the game thread, which takes each event and runs it on its own.
class EventQueue {
public:
    using Event = std::function<void()>;

    /// Marks work as under way for as long as any copy of it lives.
    using Work = std::shared_ptr<void>;

    /// `wake` is called on the posting thread, for a game thread that sleeps elsewhere.
    explicit EventQueue(std::function<void()> wake = {}) : wake_(std::move(wake)) {}

    void post(Event event);

    /// Posts a call of `*handler`, which is skipped if the handler is gone by then.
    template <class Handler, class... Arguments>
    void deliver(std::weak_ptr<Handler> handler, Arguments... arguments) {
        post([handler = std::move(handler), ... arguments = std::move(arguments)]() mutable {
            if (const auto alive = handler.lock(); alive && *alive) {
                (*alive)(std::move(arguments)...);
            }
        });
    }

    /// The oldest event, or an empty function.
    Event take();

    /// Must not outlive the queue.
    Work beginWork();

    /// Like `take`, but waits for work that is under way, unless it began more than `patience` ago.
    Event await(std::chrono::milliseconds patience);

private:
    using Time = std::chrono::steady_clock::time_point;

    Event takeLocked();

    std::function<void()> wake_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Time> workBegun_; ///< Ascending.
    std::deque<Event> events_;
};

} // namespace qm
