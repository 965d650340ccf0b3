#pragma once

#include "drive/VirtualDevice.h"
#include "host/Game.h"
#include "platform/system/CurlWeb.h"

namespace qm {

class DiskFiles;

/// A command that could not be carried out, or an error that the game raised while it was.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    std::filesystem::path home;             ///< Holds `storage/` and `shared/`.
    std::int64_t clock = 1'750'000'000'000; ///< The wall clock at the start.
    std::uint64_t seed = 1;
    Settings settings;
    bool permission = true;
    bool network = true;
    /// Nothing for a device without the device services.
    std::optional<DeviceDetails> device = DeviceDetails{.os = "Linux", .manufacturer = "BRK", .model = "Driver"};
    std::filesystem::path bundles; ///< In place of the packaged bundles' folder.
    /// How long a web transfer may bring next to nothing before it fails.
    std::chrono::seconds stalledTransfer = WebOptions().stall;
};

/// The real game with no window, no sound device and a virtual clock. It does only what a finger and a device can do.
/// Every action throws `DriveError` when it cannot be done, when the app has ended, or when the game raises an error.
class Driver {
public:
    /// Runs the game's first frame. Throws what the factory throws.
    Driver(DriverOptions options, GameFactory makeGame);
    /// Ends the app without a word to it, as a kill does.
    ~Driver();

    /// Loads, copies and requests finish before the clock goes on; `wait(0)` lets them finish and no more.
    void wait(Millis time);

    /// Where a finger reaches the topmost reachable clip whose path ends in `tail`.
    std::optional<Point> reach(std::string_view tail) const;
    /// The same, throwing when there is no such point.
    Point pointOf(std::string_view tail) const;
    /// The topmost showing clip whose path ends in `tail`.
    Clip& clip(std::string_view tail) const;

    void tap(Point at);
    void press(Point at);
    void move(Point to);
    void release(Point at);
    void backKey();
    /// Replaces the text of the focused field.
    void type(std::string_view text);

    void away();
    void comeBack();
    void setNetwork(bool on);
    void setPermission(bool granted);
    /// Kills the app, and starts it again on the same home `downtime` later.
    void restart(Millis downtime = {});

    void shot(const std::filesystem::path& file);

    bool ended() const;
    /// Throws once the app has ended, and for errors that the game raised and no action has thrown yet.
    void check();
    GameReport report() const;
    /// What has left the game since this was last emptied.
    Outbox& outbox() { return outbox_; }
    std::vector<std::string> loops() const;
    std::int64_t wallMs() const;
    Stage& stage() const;
    DiskFiles& files() const;

private:
    struct Run;

    void act(const Action& action);
    void settle();
    void holdFramesWhileAway();

    DriverOptions options_;
    GameFactory makeGame_;
    Outbox outbox_;
    std::unique_ptr<Run> run_;
};

} // namespace qm
