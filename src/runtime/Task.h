#pragma once

#include <memory>

namespace qm {

/// Something that waits to be called. Its `Scope` owns it; whatever calls it holds it weakly.
struct Job {
    virtual ~Job() = default;
    bool ended = false;
};

/// A handle to a timer, tween or listener. Dropping the handle changes nothing: the `Scope` owns the job.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    /// Safe at any time, also from inside the job and after it has ended.
    void cancel() {
        if (const auto job = job_.lock()) {
            job->ended = true;
        }
    }

    bool active() const {
        const auto job = job_.lock();
        return job && !job->ended;
    }

private:
    std::weak_ptr<Job> job_;
};

} // namespace qm
