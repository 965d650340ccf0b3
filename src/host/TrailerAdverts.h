#pragma once

#include "host/StandIns.h"
#include "platform/Adverts.h"
#include "platform/Device.h"
#include "runtime/Scope.h"

namespace qm {

/// A desktop has no advertising network: its one video is the game's own trailer, shown over the stage. A timer
/// drives it, since the game stops the frames while a video shows. Like a network's video, it fails to load while the
/// device has no network.
class TrailerAdverts final : public Adverts {
public:
    /// `activate` gives the game the foreground back when the trailer closes, as a phone would.
    TrailerAdverts(Stage& stage, StandIns& standIns, const Device& device, bool enabled, Action activate)
        : standIns_(standIns), device_(device), enabled_(enabled), activate_(std::move(activate)), scope_(stage) {}

    bool supported() const override { return enabled_; }
    Request start(const std::string& appId, Listener listener) override;
    void load(const std::string& unit) override;
    bool ready() const override { return ready_; }
    void show() override;

    /// While the trailer shows, it stands in front of the game, and the back key is its close button.
    bool showing() const { return static_cast<bool>(advert_); }
    void close();
    /// The trailer waits while the app is away.
    void setForeground(bool foreground);

private:
    void tell(AdvertEvent event) const;
    void tellOpened();
    void showFrame(int frame);
    void advance();

    StandIns& standIns_;
    const Device& device_;
    bool enabled_;
    Action activate_;
    std::weak_ptr<Listener> listener_;
    bool ready_ = false;
    bool foreground_ = true;
    bool openingUntold_ = false;
    ClipRef advert_;
    Task loading_;
    Task playing_;
    Scope scope_;
};

} // namespace qm
