#pragma once

#include "runtime/Input.h"
#include "runtime/Task.h"
#include "runtime/Tween.h"

#include <chrono>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

class Stage;

using Millis = std::chrono::milliseconds;
using Action = std::function<void()>;

/// The owner of listeners, timers, tweens, requests and callbacks: they all end with it.
///
/// Every clip has one, which ends when the clip is removed. A component keeps one as its *last* member, so that its
/// handlers may capture `this`. The stage must outlive it.
class Scope {
public:
    explicit Scope(Stage& stage) : stage_(stage) {}
    ~Scope() { clear(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    Stage& stage() const { return stage_; }

    /// Timers run whatever the frame rate is.
    Task after(Millis delay, Action action);
    Task every(Millis period, Action action);

    /// Runs once a frame, after the playing clips have moved. It keeps the game awake: cancel it when it is idle.
    Task onTick(Action action);

    /// Moves `clip`, taking the named properties over from any tween that has them. Tweens wait while the frame rate
    /// is 0. One whose clip is removed ends without completing.
    Task tween(Clip& clip, double seconds, Tween to);

    /// A tween of anything: `step` is given the eased progress, and last of all exactly 1.
    Task animate(double seconds, Ease ease, std::function<void(double)> step, Action onComplete = {});

    /// Listens on `clip` until it or this scope ends. A scope has one handler per clip, kind and `name`: registering
    /// it again replaces it, so wiring a button twice is wiring it once.
    Task on(Clip& clip, Input kind, InputHandler handler, std::string_view name = {});
    void off(Clip& clip, Input kind, std::string_view name = {});
    Task onClick(Clip& clip, Action action);
    Task onPress(Clip& clip, Action action);

    /// Wraps a callback for someone who may outlive this scope: it does nothing once the scope has ended or been
    /// cleared.
    template <class Callback>
    auto guard(Callback callback) {
        return [life = life(), callback = std::move(callback)](auto&&... arguments) {
            if (life.active()) {
                callback(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

    /// Ends everything scheduled so far. The scope can be used again.
    void clear();

    /// Ends everything, and whatever is scheduled from now on.
    void close();

    /// Takes a job into this scope's keeping.
    Task adopt(std::shared_ptr<Job> job);

private:
    Task life();

    Stage& stage_;
    std::vector<std::shared_ptr<Job>> jobs_;
    Task life_;
    bool closed_ = false;
};

} // namespace qm
