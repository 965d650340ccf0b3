#pragma once

#include "runtime/Scope.h"

namespace qm {

/// News for whoever cares, in the order they connected. A connection ends with its owner.
template <class... Arguments>
class Signal {
public:
    using Handler = std::function<void(Arguments...)>;

    Task connect(Scope& owner, Handler handler) {
        std::erase_if(connections_, [](const auto& connection) { return connection.expired(); });
        auto connection = std::make_shared<Connection>();
        connection->handler = std::move(handler);
        connections_.push_back(connection);
        return owner.adopt(std::move(connection));
    }

    /// A handler may connect, disconnect, or destroy the signal.
    void emit(Arguments... arguments) const {
        for (const auto& weak : std::vector(connections_)) {
            if (const auto connection = weak.lock(); connection && !connection->ended) {
                connection->handler(arguments...);
            }
        }
    }

private:
    struct Connection : Job {
        Handler handler;
    };

    std::vector<std::weak_ptr<Connection>> connections_;
};

} // namespace qm
