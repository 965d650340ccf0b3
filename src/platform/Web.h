#pragma once

#include "platform/Bytes.h"
#include "platform/Request.h"
#include "platform/Result.h"

#include <functional>

namespace qm {

/// One document to fetch.
struct Fetch {
    std::string url;
    std::size_t cap = 0; ///< A longer body fails the fetch.
    /// Called once. Anything but a whole body with a 2xx status, over a verified connection, is a failure.
    std::function<void(Result<Bytes>)> done;
    /// Optional. `total` is 0 while the server has not said.
    std::function<void(std::size_t loaded, std::size_t total)> progress;
};

/// HTTP and HTTPS, off the game thread.
class Web {
public:
    virtual ~Web() = default;

    /// Dropping the request ends the transfer.
    virtual Request get(Fetch fetch) = 0;
};

} // namespace qm
