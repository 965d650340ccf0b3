/*
 * Runs an Xvfb server with the game's window centred on its screen, and drives that window through
 * xdotool and Xlib. Points come in stage units, 800 by 480, and are scaled to the window and moved
 * by its margins, both for clicks and for reading pixels. So both rely on the window being in the
 * middle at the requested size.
 */
#include "support/VirtualScreen.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <thread>

namespace qm::test {
namespace {

constexpr int kStageWidth = 800;
constexpr int kStageHeight = 480;
// A look takes 200 by 120 samples, 24000 pixels in all.
constexpr int kLookStep = 4; // stage units

} // namespace

// The game takes at most nine tenths of the screen, in quarter steps of the stage's size: a screen a fifth wider and
// an eighth higher than the window opens it at that size, up to the art's own size. A larger one is resized.
VirtualScreen::VirtualScreen(int windowWidth, int windowHeight)
    : windowWidth_(windowWidth), windowHeight_(windowHeight), screenWidth_(windowWidth_ * 6 / 5),
      screenHeight_(windowHeight_ * 9 / 8),
      server_({{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-nocursor", "-noreset", "-fbdir", folder_.path(),
                "-screen", "0", std::to_string(screenWidth_) + "x" + std::to_string(screenHeight_) + "x24"}}) {
    // Xvfb writes its display number to descriptor 1 once it is ready. Waiting for the line's end
    // keeps a half-written number from being read.
    if (!eventually([this] { return server_.outputSoFar().ends_with('\n'); })) {
        throw std::runtime_error("Xvfb did not start: " + server_.terminate().errors);
    }
    display_ = "DISPLAY=:" + std::to_string(std::stoi(server_.outputSoFar()));
}

// Empty XDG variables count as unset, so those folders fall back to their places under HOME,
// whatever the test's own environment says.
std::vector<std::string> VirtualScreen::environment(const std::filesystem::path& home) const {
    return {display_,         "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "HOME=" + home.string(),
            "XDG_DATA_HOME=", "XDG_CONFIG_HOME="};
}

void VirtualScreen::input(std::vector<std::string> words) const {
    words.insert(words.begin(), "xdotool");
    if (const Exit sent = run({.arguments = words, .environment = {display_}}); sent.status != 0) {
        throw std::runtime_error("xdotool: " + sent.errors);
    }
}

void VirtualScreen::click(double x, double y) const {
    // With a window of 1600x960 on 1920x1080 the margins are 160 and 60, so the stage's point 400,
    // 240 is clicked at 960, 540.
    input({"mousemove",
           std::to_string((screenWidth_ - windowWidth_) / 2 + static_cast<int>(x * windowWidth_ / kStageWidth)),
           std::to_string((screenHeight_ - windowHeight_) / 2 + static_cast<int>(y * windowHeight_ / kStageHeight)),
           "click", "1"});
}

void VirtualScreen::fitWindow() const {
    input({"search", "--sync", "--name", "^Quillmark$", "windowsize", "--sync", std::to_string(windowWidth_),
           std::to_string(windowHeight_), "windowmove", "--sync", std::to_string((screenWidth_ - windowWidth_) / 2),
           std::to_string((screenHeight_ - windowHeight_) / 2)});
}

void VirtualScreen::closeWindow() const {
    const Exit found = run({.arguments = {"xdotool", "search", "--name", "^Quillmark$"}, .environment = {display_}});
    if (found.status != 0) {
        throw std::runtime_error("the game has no window to close");
    }
    // The display's name for Xlib starts at the colon: DISPLAY=:1 gives :1.
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(display_.substr(display_.find(':')).c_str()),
                                                              XCloseDisplay);
    if (!display) {
        throw std::runtime_error("cannot reach " + display_);
    }
    XEvent close{};
    // This is the message that a window manager sends for a close button: the game is asked to
    // close and can still react, where killing its connection would end it outright.
    close.xclient.type = ClientMessage;
    close.xclient.window = std::stoul(found.output);
    close.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(display.get(), close.xclient.window, False, NoEventMask, &close);
    XFlush(display.get());
}

std::vector<std::uint32_t> VirtualScreen::look() const {
    // The server keeps its screen in this file: a header, and then the pixels.
    std::ifstream file(folder_ / "Xvfb_screen0", std::ios::binary);
    std::vector<std::uint32_t> row(static_cast<std::size_t>(screenWidth_));
    const std::streamsize rowBytes = screenWidth_ * std::streamsize(sizeof row[0]);
    const int left = (screenWidth_ - windowWidth_) / 2;
    const int top = (screenHeight_ - windowHeight_) / 2;
    std::vector<std::uint32_t> pixels;
    for (int v = 0; v < kStageHeight; v += kLookStep) {
        const int y = top + v * windowHeight_ / kStageHeight;
        // Rows are found from the end of the file, so the header's length does not matter. On a
        // screen of 1920x1080 a row takes 7680 bytes, and row 60 starts 1020 rows before the end.
        file.seekg((y - screenHeight_) * rowBytes, std::ios::end).read(reinterpret_cast<char*>(row.data()), rowBytes);
        for (int u = 0; u < kStageWidth; u += kLookStep) {
            // A pixel takes four bytes, of which the lower three are the colour.
            pixels.push_back(row[std::size_t(left + u * windowWidth_ / kStageWidth)] & 0xffffff);
        }
    }
    return pixels;
}

bool VirtualScreen::blank() const {
    // Blank means that every sampled pixel is black.
    return std::ranges::all_of(look(), std::logical_not());
}

// The condition is asked at least once, and the time is checked only after a false answer, so a
// slow condition can run past the limit.
bool eventually(const std::function<bool()>& holds, std::chrono::seconds patience) {
    const auto limit = std::chrono::steady_clock::now() + patience;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace qm::test
