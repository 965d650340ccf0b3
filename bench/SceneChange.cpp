/*
 * Times how long a move takes to bring a new scene onto the canvas, for each play-through script
 * whose name carries a level number. A static initializer registers one benchmark per script, and
 * each of its three iterations starts a fresh game from a prepared save, launches into the level
 * and plays the script move by move. Best times are kept by scene across the iterations, and the
 * largest of them is reported with the scene's name as label.
 */
#include "app/MakeGame.h"
#include "drive/Interpreter.h"
#include "runtime/Stage.h"
#include "runtime/amf/Amf3.h"
#include "runtime/draw/PictureCache.h"
#include "runtime/draw/Renderer.h"
#include "support/Playthrough.h"
#include "support/Scripts.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace qm::test {
namespace {

constexpr const char* kScripts = QUILLMARK_SOURCE_DIR "/tests/scripts";

/// From a tap to the next scene drawn, with no picture cached: the slowest scene of a level's play-through.
void sceneChange(benchmark::State& state, int level, const std::string& script) {
    // A scene's best time, since the machine's other work only ever adds to it.
    std::map<std::string, double> millis;
    for ([[maybe_unused]] auto turn : state) {
        const TempFolder home;
        // The save has to be in place before the driver makes the game in this home.
        writeContent(home / "storage/QuillmarkHD.conf", amf3::encode(seasonedPlayer()));
        Driver driver({.home = home.path()}, makeGame);
        Interpreter interpreter(driver, kScripts);
        interpreter.play(launchInto(level));

        constexpr int kWidth = 1600;
        constexpr int kHeight = 960;
        std::vector<std::uint32_t> pixels(kWidth * kHeight);
        Renderer renderer(driver.stage());
        for (const Move& move : movesOf("steps/" + script + ".drive")) {
            const std::string before = Standing::of(driver).scene;
            const auto start = std::chrono::steady_clock::now();
            interpreter.play(move.action);
            if (const std::string scene = Standing::of(driver).scene; scene != before) {
                // The clock is already running here, so emptying the cache makes the draw below
                // pay for decoding the scene's pictures. A move that stays in its scene is not
                // counted.
                driver.stage().pictures().clear();
                renderer.invalidate();
                renderer.draw({pixels.data(), kWidth, kHeight, kWidth * sizeof pixels[0]});
                const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
                // The first time seen for a scene is inserted and later ones can only lower it:
                // 40, 35 and 38 ms leave 35.
                double& best = millis.try_emplace(scene, took.count()).first->second;
                best = std::min(best, took.count());
            }
            // Played after the time is taken, so what follows a move does not count towards its
            // scene.
            interpreter.play(move.aftermath);
        }
    }
    const auto& [scene, slowest] =
        *std::ranges::max_element(millis, {}, [](const auto& entry) { return entry.second; });
    state.counters["slowest_ms"] = slowest;
    state.counters["scenes"] = static_cast<double>(millis.size());
    state.SetLabel(scene);
}

/// Every script "level<n>-..." among the steps is a play-through of that level.
[[maybe_unused]] const bool kRegistered = [] {
    for (const std::string& script : scriptsIn(std::string(kScripts) + "/steps")) {
        // "level2-solved" gives level 2, while a name without a number in that place converts
        // nothing and is passed over.
        if (int level = 0; std::sscanf(script.c_str(), "level%d-", &level) == 1) {
            benchmark::RegisterBenchmark(("scene_change/" + script).c_str(), sceneChange, level, script)
                ->Iterations(3)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

} // namespace
} // namespace qm::test
