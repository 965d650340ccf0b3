#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace qm {

/// A thread that runs jobs in order. Its destructor waits for all of them.
class Worker {
public:
    void run(std::function<void()> job);

private:
    void serve(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any added_;
    std::deque<std::function<void()>> jobs_;
    std::jthread thread_{[this](std::stop_token stop) { serve(std::move(stop)); }};
};

} // namespace qm
