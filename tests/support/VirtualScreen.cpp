#include "support/VirtualScreen.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <thread>

namespace qm::test {
namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr int kWindowWidth = 1600;
constexpr int kWindowHeight = 960;
constexpr int kWindowLeft = (kScreenWidth - kWindowWidth) / 2;
constexpr int kWindowTop = (kScreenHeight - kWindowHeight) / 2;
constexpr int kPixelsPerUnit = 2;
constexpr int kLookStep = 4 * kPixelsPerUnit;

} // namespace

VirtualScreen::VirtualScreen()
    : server_({{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-nocursor", "-noreset", "-fbdir", folder_.path(),
                "-screen", "0", std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24"}}) {
    if (!eventually([this] { return server_.outputSoFar().ends_with('\n'); })) {
        throw std::runtime_error("Xvfb did not start: " + server_.terminate().errors);
    }
    display_ = "DISPLAY=:" + std::to_string(std::stoi(server_.outputSoFar()));
}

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
    input({"mousemove", std::to_string(kWindowLeft + static_cast<int>(x * kPixelsPerUnit)),
           std::to_string(kWindowTop + static_cast<int>(y * kPixelsPerUnit)), "click", "1"});
}

void VirtualScreen::closeWindow() const {
    const Exit found = run({.arguments = {"xdotool", "search", "--name", "^Quillmark$"}, .environment = {display_}});
    if (found.status != 0) {
        throw std::runtime_error("the game has no window to close");
    }
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(display_.substr(display_.find(':')).c_str()),
                                                              XCloseDisplay);
    if (!display) {
        throw std::runtime_error("cannot reach " + display_);
    }
    XEvent close{};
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
    std::vector<std::uint32_t> row(kScreenWidth);
    const std::streamsize rowBytes = kScreenWidth * sizeof row[0];
    std::vector<std::uint32_t> pixels;
    for (int y = kWindowTop; y < kWindowTop + kWindowHeight; y += kLookStep) {
        file.seekg((y - kScreenHeight) * rowBytes, std::ios::end).read(reinterpret_cast<char*>(row.data()), rowBytes);
        for (int x = kWindowLeft; x < kWindowLeft + kWindowWidth; x += kLookStep) {
            pixels.push_back(row[x] & 0xffffff);
        }
    }
    return pixels;
}

bool VirtualScreen::blank() const {
    return std::ranges::all_of(look(), std::logical_not());
}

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
