#pragma once

#include <memory>

namespace qm {

/// Keeps the handlers of asynchronous work alive. Once it is destroyed, cancelled or assigned over, none of them is
/// called again. A handler may destroy its own request. Handlers always run later, as an event of their own on the
/// game thread, never inside the call that started the work.
class [[nodiscard]] Request {
public:
    Request() = default;
    /// The service keeps only a weak pointer to `handlers`.
    explicit Request(std::shared_ptr<void> handlers) : handlers_(std::move(handlers)) {}
    Request(Request&&) = default;
    Request& operator=(Request&&) = default;

    /// For a service: a request that keeps `handler` alive, which `seen` then points to.
    template <class Handler>
    static Request watching(std::weak_ptr<Handler>& seen, Handler handler) {
        auto kept = std::make_shared<Handler>(std::move(handler));
        seen = kept;
        return Request(std::move(kept));
    }

    void cancel() { handlers_.reset(); }

private:
    std::shared_ptr<void> handlers_;
};

} // namespace qm
