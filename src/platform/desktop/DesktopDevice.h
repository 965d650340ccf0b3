#pragma once

#include "platform/Device.h"
#include "platform/EventQueue.h"

#include <thread>

namespace qm {

/// The details that Linux gives of the computer. The network counts as reachable while an interface other than the
/// loopback is connected and has an address.
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(EventQueue& events) : events_(events) {}

    bool supported() const override { return true; }
    DeviceDetails details() const override;
    bool reachable() const override;
    Request watchNetwork(std::function<void(bool)> changed) override;

private:
    EventQueue& events_;
    std::jthread watcher_;
};

} // namespace qm
