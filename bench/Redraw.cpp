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

[[maybe_unused]] const bool kRegistered = [] {
    for (const std::string& screen : scriptsIn(kScreens)) {
        benchmark::RegisterBenchmark(("redraw/" + screen).c_str(), redraw, screen)
            ->Iterations(200)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
} // namespace qm::test
