#pragma once

#include "platform/Request.h"

#include <functional>
#include <string>

namespace qm {

/// A detail that the system does not tell is empty.
struct DeviceDetails {
    std::string os;
    std::string manufacturer;
    std::string model;
};

/// The device services: what the game runs on, and whether it has a network.
class Device {
public:
    virtual ~Device() = default;

    /// Where this is false the other answers mean nothing.
    virtual bool supported() const = 0;
    virtual DeviceDetails details() const = 0;
    virtual bool reachable() const = 0;

    /// Calls `changed` at each change of `reachable` while the request lives. A later watch replaces an earlier one.
    virtual Request watchNetwork(std::function<void(bool reachable)> changed) = 0;
};

} // namespace qm
