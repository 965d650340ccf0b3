#include "support/MirroredWindow.h"

#include "runtime/Stage.h"
#include "runtime/draw/Renderer.h"

#include <thread>

namespace qm::test {
namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 960;
constexpr int kLookStep = 8; // as VirtualScreen::look samples the window

std::vector<std::uint32_t> drawnBy(Driver& driver) {
    std::vector<std::uint32_t> pixels(kWidth * kHeight);
    Renderer(driver.stage()).draw({pixels.data(), kWidth, kHeight, kWidth * sizeof pixels[0]});
    std::vector<std::uint32_t> sampled;
    for (int y = 0; y < kHeight; y += kLookStep) {
        for (int x = 0; x < kWidth; x += kLookStep) {
            sampled.push_back(pixels[y * kWidth + x] & 0xffffff);
        }
    }
    return sampled;
}

void writePicture(const std::filesystem::path& file, const std::vector<std::uint32_t>& sampled) {
    std::string bytes =
        "P6 " + std::to_string(kWidth / kLookStep) + " " + std::to_string(kHeight / kLookStep) + " 255\n";
    for (const std::uint32_t pixel : sampled) {
        bytes += {char(pixel >> 16), char(pixel >> 8), char(pixel)};
    }
    writeContent(file, bytes);
}

/// The share of the points whose colours are close in every channel.
double likeness(const std::vector<std::uint32_t>& seen, const std::vector<std::uint32_t>& expected) {
    if (seen.size() != expected.size()) {
        return 0;
    }
    const auto close = [](std::uint32_t a, std::uint32_t b) {
        for (int shift = 0; shift < 24; shift += 8) {
            if (std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)) > 24) {
                return false;
            }
        }
        return true;
    };
    std::size_t same = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        same += close(seen[i], expected[i]);
    }
    return double(same) / double(seen.size());
}

} // namespace

MirroredWindow::MirroredWindow(const VirtualScreen& screen, std::filesystem::path home, std::function<Driver&()> driver,
                               std::function<void(std::string_view)> play)
    : screen_(screen), home_(std::move(home)), driver_(std::move(driver)), play_(std::move(play)) {}

void MirroredWindow::launch() {
    driver_(); // the driver's app starts first: its clock is the one kept up with
    game_.emplace(screen_.game(home_));
    screen_.input({"search", "--sync", "--name", "^Quillmark$", "windowfocus", "--sync"});
    screen_.fitWindow();
    launchedAt_ = std::chrono::steady_clock::now();
    driverAtLaunch_ = driver_().wallMs();
}

void MirroredWindow::step(std::string_view line) {
    if (line.starts_with("tap ")) {
        const Point at = driver_().pointOf(line.substr(4));
        keepUpWithTheDriver();
        screen_.click(at.x, at.y);
        driver_().tap(at);
        driver_().wait(Millis{1500});
    } else {
        play_(line);
    }
    expectTheSame(line);
}

void MirroredWindow::keepUpWithTheDriver() {
    // The window's game lives at least as long as the driver's has, so that no tap comes before its time.
    const std::chrono::milliseconds ahead(driver_().wallMs() - driverAtLaunch_);
    std::this_thread::sleep_until(launchedAt_ + ahead + std::chrono::milliseconds(300));
}

bool MirroredWindow::driverIsBehind() const {
    const std::chrono::milliseconds lived(driver_().wallMs() - driverAtLaunch_);
    return launchedAt_ + lived + std::chrono::milliseconds(250) < std::chrono::steady_clock::now();
}

void MirroredWindow::expectTheSame(std::string_view where) {
    // The window must also have settled: a picture in the middle of a fade can look enough like its end. Clocks,
    // glints and the title's carousel may differ.
    keepUpWithTheDriver();
    std::vector<std::uint32_t> expected = drawnBy(driver_());
    double best = 0;
    std::vector<std::uint32_t> before = screen_.look();
    const bool alike = eventually(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            std::vector<std::uint32_t> now = screen_.look();
            const double like = likeness(now, expected);
            best = std::max(best, like);
            const bool settled = likeness(now, before) >= 0.97;
            before = std::move(now);
            if (settled && like < 0.9 && driverIsBehind()) {
                // The window runs on real time: a page that shows its panels one by one may be further on there.
                driver_().wait(Millis{250});
                expected = drawnBy(driver_());
            }
            return settled && like >= 0.9;
        },
        std::chrono::seconds(30));
    if (!alike) {
        // Both pictures, small, beside the temporary folders, for whoever has to find out why.
        const std::filesystem::path folder = std::filesystem::temp_directory_path();
        writePicture(folder / "quillmark-real-window.ppm", screen_.look());
        writePicture(folder / "quillmark-real-driver.ppm", expected);
        throw std::runtime_error("after " + std::string(where) + " only " + std::to_string(best) +
                                 " of the window is as the driver draws it; see " + folder.string() +
                                 "/quillmark-real-*.ppm");
    }
}

} // namespace qm::test
