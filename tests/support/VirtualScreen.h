#pragma once

#include "support/Process.h"

#include <chrono>
#include <functional>

namespace qm::test {

/// An X server without a monitor, 1920x1080, on which the game's window is 1600x960.
class VirtualScreen {
public:
    VirtualScreen();

    /// The variables that put a game on it, without sound, with all of the user's folders under `home`.
    std::vector<std::string> environment(const std::filesystem::path& home) const;
    Launch game(const std::filesystem::path& home) const {
        return {.arguments = {builtProgram("quillmark")}, .environment = environment(home)};
    }

    /// Sends real input: `input({"key", "Escape"})`, in the words of xdotool.
    void input(std::vector<std::string> words) const;
    /// Clicks at a point of the stage, in its units.
    void click(double x, double y) const;
    /// Asks the game's window to close, as its title bar's close button would.
    void closeWindow() const;

    /// The pixels under every fourth unit of the stage, 0xRRGGBB, row by row.
    std::vector<std::uint32_t> look() const;
    bool blank() const;

private:
    TempFolder folder_;
    Process server_;
    std::string display_;
};

/// Asks again and again in real time, and says whether the answer became true before `patience` ran out.
bool eventually(const std::function<bool()>& holds, std::chrono::seconds patience = std::chrono::seconds(60));

} // namespace qm::test
