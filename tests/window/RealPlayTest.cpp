#include "runtime/Stage.h"
#include "runtime/amf/Amf3.h"
#include "runtime/draw/Renderer.h"
#include "support/GameTest.h"
#include "support/VirtualScreen.h"

#include <gmock/gmock.h>

#include <thread>

namespace qm::test {
namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 960;
constexpr int kLookStep = 8; // as VirtualScreen::look samples the window

/// The real program in a real window, played with real clicks and a real close of its window. Beside it the same
/// game runs in the driver: it says where each tap lands, and what the window should show once the tap has settled.
class RealPlay : public GameTest {
protected:
    /// One line of the driver's language, done in both. A tap goes to the window as a click on the same point.
    void step(std::string_view line) {
        if (line.starts_with("tap ")) {
            const Point at = driver().pointOf(line.substr(4));
            keepUpWithTheDriver();
            screen.click(at.x, at.y);
            driver().tap(at);
            wait(1500);
        } else {
            play(line);
        }
        expectTheWindowToShowTheSame(line);
    }

    /// Waits until the window shows about what the driver shows, and has settled there: a picture in the middle of a
    /// fade can look enough like its end. Clocks, glints and the title's carousel may differ.
    void expectTheWindowToShowTheSame(std::string_view where) {
        keepUpWithTheDriver();
        const std::vector<std::uint32_t> expected = drawnByTheDriver();
        double best = 0;
        std::vector<std::uint32_t> before = screen.look();
        const bool alike = eventually(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
                std::vector<std::uint32_t> now = screen.look();
                const double like = likeness(now, expected);
                best = std::max(best, like);
                const bool settled = likeness(now, before) >= 0.97;
                before = std::move(now);
                return settled && like >= 0.9;
            },
            std::chrono::seconds(30));
        if (!alike) {
            // Both pictures, small, beside the test's temporary folders, for whoever has to find out why.
            const std::filesystem::path folder = std::filesystem::temp_directory_path();
            writePicture(folder / "quillmark-real-window.ppm", screen.look());
            writePicture(folder / "quillmark-real-driver.ppm", expected);
            throw std::runtime_error("after " + std::string(where) + " only " + std::to_string(best) +
                                     " of the window is as the driver draws it; see " + folder.string() +
                                     "/quillmark-real-*.ppm");
        }
    }

    /// Starts the game in the window, beside the driver's app as it stands.
    void launch() {
        driver(); // the driver's app starts first: its clock is the one kept up with
        game.emplace(screen.game(realHome.path()));
        screen.input({"search", "--sync", "--name", "^Quillmark$", "windowfocus", "--sync"});
        launchedAt_ = std::chrono::steady_clock::now();
        driverAtLaunch_ = driver().wallMs();
    }

    /// Lets the window's game live at least as long as the driver's has, so that no tap comes before its time.
    void keepUpWithTheDriver() {
        const std::chrono::milliseconds ahead(driver().wallMs() - driverAtLaunch_);
        std::this_thread::sleep_until(launchedAt_ + ahead + std::chrono::milliseconds(300));
    }

    std::vector<std::uint32_t> drawnByTheDriver() {
        std::vector<std::uint32_t> pixels(kWidth * kHeight);
        Renderer(driver().stage()).draw({pixels.data(), kWidth, kHeight, kWidth * sizeof pixels[0]});
        std::vector<std::uint32_t> sampled;
        for (int y = 0; y < kHeight; y += kLookStep) {
            for (int x = 0; x < kWidth; x += kLookStep) {
                sampled.push_back(pixels[y * kWidth + x] & 0xffffff);
            }
        }
        return sampled;
    }

    static void writePicture(const std::filesystem::path& file, const std::vector<std::uint32_t>& sampled) {
        std::string bytes =
            "P6 " + std::to_string(kWidth / kLookStep) + " " + std::to_string(kHeight / kLookStep) + " 255\n";
        for (const std::uint32_t pixel : sampled) {
            bytes += {char(pixel >> 16), char(pixel >> 8), char(pixel)};
        }
        writeContent(file, bytes);
    }

    /// The share of the points whose colours are close in every channel.
    static double likeness(const std::vector<std::uint32_t>& seen, const std::vector<std::uint32_t>& expected) {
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

    /// Where the first level's saved game stands.
    static Value savedScene(const std::filesystem::path& saves) {
        const std::optional<Record> file = amf3::decode(contentOf(saves / "File1to20.conf"));
        const std::shared_ptr<Record> game = file ? file->get("Game1").asRecord() : nullptr;
        return game ? game->get("labelname") : Value();
    }

    const VirtualScreen screen;
    const TempFolder realHome;
    std::optional<Process> game;

private:
    std::chrono::steady_clock::time_point launchedAt_;
    std::int64_t driverAtLaunch_ = 0;
};

TEST_F(RealPlay, AFirstLaunchTakesAnItemInLevelOneAndAClosedWindowContinuesThere) {
    const std::filesystem::path saves = realHome / ".local/share/quillmark";
    launch();
    step("until screen preloader");
    for (const char* line : {"tap TitleBtn", "tap close_btn", "tap lagpop.okbtn", "tap start_mc", "tap skipBtn",
                             "tap skipBtn", "tap cntrlRoom", "tap map1", "tap s1", "tap a1"}) {
        step(line);
    }
    step("until level.scene start");
    for (const char* line : {"tap playbtn1", "tap skipee", "tap zoom4", "tap obj3"}) {
        step(line);
    }
    ASSERT_EQ(level().items.size(), 1U);

    screen.closeWindow();
    const Exit closed = game->wait();
    EXPECT_EQ(closed.status, 0) << closed.errors;
    EXPECT_THAT(closed.errors, testing::Not(testing::HasSubstr("script error")));
    EXPECT_EQ(savedScene(saves), Value("zoom4"));

    // Closing the window saves as going away does; the driver's app is then killed.
    driver().away();
    restart();
    launch();
    step("until screen preloader");
    for (const char* line : {"tap TitleBtn", "tap start_mc", "tap cntrlRoom", "tap map1", "tap s1", "tap a1"}) {
        step(line);
    }
    step("until level.scene start");
    step("tap playbtn1");
    step("tap btnContinue");
    ASSERT_EQ(level().scene, "zoom4");
    ASSERT_EQ(level().items.size(), 1U);
    const Exit ended = game->terminate();
    EXPECT_EQ(ended.status, 0) << ended.errors;
}

} // namespace
} // namespace qm::test
