#pragma once

#include "drive/Driver.h"
#include "support/VirtualScreen.h"

#include <functional>
#include <optional>

namespace qm::test {

/// The real program in a window of a virtual screen, played with real clicks, beside the same game in the driver: the
/// driver says where each tap lands and what the window should show once it has settled.
class MirroredWindow {
public:
    /// `driver` gives the driver's app as it stands (a restart makes a new one), and `play` runs its other lines.
    MirroredWindow(const VirtualScreen& screen, std::filesystem::path home, std::function<Driver&()> driver,
                   std::function<void(std::string_view)> play);

    /// Starts the game in the window, beside the driver's app as it stands.
    void launch();
    /// One line of the driver's language, done in both. A tap goes to the window as a click on the same point.
    /// Throws when the window does not come to show what the driver shows.
    void step(std::string_view line);
    Process& game() { return *game_; }

private:
    void keepUpWithTheDriver();
    /// Whether the window's game has lived longer than the driver's.
    bool driverIsBehind() const;
    void expectTheSame(std::string_view where);

    const VirtualScreen& screen_;
    std::filesystem::path home_;
    std::function<Driver&()> driver_;
    std::function<void(std::string_view)> play_;
    std::optional<Process> game_;
    std::chrono::steady_clock::time_point launchedAt_;
    std::int64_t driverAtLaunch_ = 0;
};

} // namespace qm::test
