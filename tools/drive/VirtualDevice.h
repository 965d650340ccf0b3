#pragma once

#include "platform/EventQueue.h"
#include "platform/Platform.h"
#include "runtime/Stage.h"

// The services of a device that exists only for the driver.

namespace qm {

/// What has left the game, each in order.
struct Outbox {
    std::vector<std::string> links;
    std::vector<std::string> shared;
    std::vector<std::string> sounds;
};

/// Time is the stage's, which moves only when the driver waits.
class VirtualClock final : public Clock {
public:
    VirtualClock(const Stage& stage, std::int64_t wallAtStart) : stage_(stage), wallAtStart_(wallAtStart) {}

    std::int64_t steadyMs() const override { return stage_.now().count(); }
    std::int64_t wallMs() const override { return wallAtStart_ + steadyMs(); }

private:
    const Stage& stage_;
    std::int64_t wallAtStart_;
};

class RecordedAudio final : public Audio {
public:
    explicit RecordedAudio(Outbox& outbox) : outbox_(outbox) {}

    /// The names of the looping sounds that have not been stopped.
    std::vector<std::string> loops() const;

    Channel play(std::string_view name, ByteView ogg, Playback playback) override;
    void setVolume(Channel, double) override {}
    void stop(Channel channel) override { loops_.erase(channel); }
    void stopAll() override { loops_.clear(); }

private:
    Outbox& outbox_;
    std::uint32_t played_ = 0;
    std::map<Channel, std::string> loops_;
};

class RecordedLinks final : public Links {
public:
    explicit RecordedLinks(Outbox& outbox) : outbox_(outbox) {}

private:
    void handOver(const std::string& url) override { outbox_.links.push_back(url); }

    Outbox& outbox_;
};

/// A device whose network can be switched off. Requests made while it is off fail.
class VirtualDevice final : public Device, public Web {
public:
    /// Without `details` the device services are missing.
    VirtualDevice(EventQueue& events, Web& web, std::optional<DeviceDetails> details, bool reachable)
        : events_(events), web_(web), details_(std::move(details)), reachable_(reachable) {}

    /// Tells the watcher inside the call.
    void setReachable(bool reachable);

    bool supported() const override { return details_.has_value(); }
    DeviceDetails details() const override { return details_.value_or(DeviceDetails()); }
    bool reachable() const override { return reachable_; }
    Request watchNetwork(std::function<void(bool)> changed) override;
    Request get(Fetch fetch) override;

private:
    EventQueue& events_;
    Web& web_;
    std::optional<DeviceDetails> details_;
    bool reachable_;
    std::weak_ptr<std::function<void(bool)>> watcher_;
};

} // namespace qm
