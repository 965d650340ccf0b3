#pragma once

#include "platform/Request.h"

#include <functional>
#include <string>

namespace qm {

enum class AdvertEvent { Loaded, Failed, Opened, Rewarded, Closed };

/// The advertising service, which is asked only for rewarded videos.
class Adverts {
public:
    using Listener = std::function<void(AdvertEvent)>;

    virtual ~Adverts() = default;

    /// Where this is false the other calls do nothing.
    virtual bool supported() const = 0;

    /// Starts the service. `listener` hears of every video while the request lives.
    virtual Request start(const std::string& appId, Listener listener) = 0;

    /// Ends in `Loaded` or `Failed`.
    virtual void load(const std::string& unit) = 0;
    virtual bool ready() const = 0;

    /// Shows the loaded video: `Opened`, then `Rewarded` if it is watched to its end, then `Closed`.
    virtual void show() = 0;
};

} // namespace qm
