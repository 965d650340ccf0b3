#pragma once

#include "support/Process.h"

#include <chrono>
#include <functional>

namespace qm::test {

/// An X server without a monitor, with the game's window at `windowWidth` by `windowHeight`: by default 1600x960, the
/// size that the art is made for, on a screen of 1920x1080.
class VirtualScreen {
public:
    explicit VirtualScreen(int windowWidth = 1600, int windowHeight = 960);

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
    /// Brings the game's window to this screen's window size, in the middle, where it did not open at that size.
    void fitWindow() const;

    /// The pixels under every fourth unit of the stage, 0xRRGGBB, row by row.
    std::vector<std::uint32_t> look() const;
    bool blank() const;

private:
    int windowWidth_;
    int windowHeight_;
    int screenWidth_;
    int screenHeight_;
    TempFolder folder_;
    Process server_;
    std::string display_;
};

/// Asks again and again in real time, and says whether the answer became true before `patience` ran out.
bool eventually(const std::function<bool()>& holds, std::chrono::seconds patience = std::chrono::seconds(60));

} // namespace qm::test
