/*
 * Queues jobs from any thread under `mutex_` and runs them one by one, in order, on the worker's
 * own thread.
 */
#include "platform/system/Worker.h"

namespace qm {

void Worker::run(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    added_.notify_one();
}

void Worker::serve(std::stop_token stop) {
    for (;;) {
        std::unique_lock lock(mutex_);
        // After a stop request this still gives true while jobs are left, so the queue is emptied
        // before the thread ends.
        if (!added_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
            return;
        }
        const std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked while the job runs, so that others, and the job itself, can add more.
        lock.unlock();
        job();
    }
}

} // namespace qm
