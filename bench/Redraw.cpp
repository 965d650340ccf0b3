#include "app/MakeGame.h"
#include "drive/Interpreter.h"
#include "runtime/draw/Renderer.h"
#include "support/Scripts.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace qm::test {
namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 960;
constexpr const char* kScreens = QUILLMARK_SOURCE_DIR "/bench/screens";

/// A full redraw of the screen that a script leads to, its pictures already decoded.
void redraw(benchmark::State& state, const std::string& screen) {
    const TempFolder home;
    Driver driver({.home = home.path()}, makeGame);
    Interpreter(driver, kScreens).play("include " + screen + ".drive");

    std::vector<std::uint32_t> pixels(kWidth * kHeight);
    const Canvas canvas{pixels.data(), kWidth, kHeight, kWidth * sizeof pixels[0]};
    Renderer renderer(driver.stage());
    renderer.draw(canvas);
    std::vector<double> millis;
    for ([[maybe_unused]] auto turn : state) {
        const auto start = std::chrono::steady_clock::now();
        renderer.invalidate();
        renderer.draw(canvas);
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(millis);
    state.counters["p95_ms"] = millis[millis.size() * 95 / 100];
}

/// What one frame of a screen costs, with the mouse resting on it: the stage goes on by a frame, the canvas is brought
/// up to date and the cursor's shape is asked for, as the window does. Unlike the window, this runs frame after frame
/// with everything in the processor's caches.
void frame(benchmark::State& state, const std::string& screen) {
    const TempFolder home;
    Driver driver({.home = home.path()}, makeGame);
    Interpreter(driver, kScreens).play("include " + screen + ".drive");
    driver.move({300, 300});

    std::vector<std::uint32_t> pixels(kWidth * kHeight);
    const Canvas canvas{pixels.data(), kWidth, kHeight, kWidth * sizeof pixels[0]};
    Renderer renderer(driver.stage());
    renderer.draw(canvas);
    for ([[maybe_unused]] auto turn : state) {
        driver.wait(Millis{1000 / 24});
        renderer.draw(canvas);
        benchmark::DoNotOptimize(driver.stage().pointer().showsHand());
    }
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const std::string& screen : scriptsIn(kScreens)) {
        benchmark::RegisterBenchmark(("redraw/" + screen).c_str(), redraw, screen)
            ->Iterations(200)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("frame/" + screen).c_str(), frame, screen)
            ->Iterations(480)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
} // namespace qm::test
