#include "app/MakeGame.h"
#include "drive/Interpreter.h"
#include "runtime/amf/Amf3.h"
#include "support/MirroredWindow.h"
#include "support/Playthrough.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <thread>

namespace qm::test {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

Seconds processorTimeOf(const Process& process) {
    clockid_t clock{};
    timespec time{};
    clock_getcpuclockid(process.id(), &clock);
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// From starting the program until its first picture is on the screen.
void firstFrame(benchmark::State& state) {
    const VirtualScreen screen;
    for ([[maybe_unused]] auto turn : state) {
        const TempFolder home;
        eventually([&] { return screen.blank(); });
        const auto start = std::chrono::steady_clock::now();
        const Process game(screen.game(home.path()));
        if (!eventually([&] { return !screen.blank(); })) {
            state.SkipWithError("nothing was drawn");
            break;
        }
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(firstFrame)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The share of a core that the whole process takes on the first run's language panel, where nothing moves.
void stillScreen(benchmark::State& state) {
    constexpr auto kUntilTapToStart = 14s;
    constexpr Seconds kWatched = 5s;
    const VirtualScreen screen;
    const TempFolder home;
    const Process game(screen.game(home.path()));
    std::this_thread::sleep_for(kUntilTapToStart);
    screen.click(400, 400);
    std::this_thread::sleep_for(2s);
    for ([[maybe_unused]] auto turn : state) {
        const std::vector<std::uint32_t> picture = screen.look();
        const Seconds before = processorTimeOf(game);
        std::this_thread::sleep_for(kWatched);
        state.counters["percent_of_a_core"] = 100 * (processorTimeOf(game) - before) / kWatched;
        if (screen.look() != picture) {
            state.SkipWithError("the screen is not still");
        }
    }
}
BENCHMARK(stillScreen)->Iterations(1)->Unit(benchmark::kSecond);

/// The same in a room with the level's clock running, once the player has stopped there: on the harbour fort's quay
/// only the clock and the glints on what is worth a tap move; in the clockmaker's workshop two pendulums swing too.
void stillRoom(benchmark::State& state, const std::vector<std::string>& intoTheRoom) {
    constexpr Seconds kWatched = 20s;
    const VirtualScreen screen;
    const TempFolder home;
    const TempFolder realHome;
    for (const std::filesystem::path& save :
         {home / "storage/QuillmarkHD.conf", realHome / ".local/share/quillmark/QuillmarkHD.conf"}) {
        writeContent(save, amf3::encode(seasonedPlayer()));
    }
    Driver driver({.home = home.path()}, makeGame);
    Interpreter interpreter(driver, QUILLMARK_SOURCE_DIR "/tests/scripts");
    MirroredWindow window(
        screen, realHome.path(), [&]() -> Driver& { return driver; },
        [&](std::string_view line) { interpreter.play(line); });
    window.launch();
    for (const char* line :
         {"until screen preloader", "tap TitleBtn", "tap start_mc", "tap cntrlRoom", "tap map1", "tap s1"}) {
        window.step(line);
    }
    for (const std::string& line : intoTheRoom) {
        window.step(line);
    }
    for ([[maybe_unused]] auto turn : state) {
        const Seconds before = processorTimeOf(window.game());
        std::this_thread::sleep_for(kWatched);
        state.counters["percent_of_a_core"] = 100 * (processorTimeOf(window.game()) - before) / kWatched;
    }
}
BENCHMARK_CAPTURE(stillRoom, quay,
                  std::vector<std::string>{"tap a2", "until level.scene start", "tap playbtn1",
                                           "until level.scene main1"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(stillRoom, workshop,
                  std::vector<std::string>{"tap a1", "until level.scene start", "tap playbtn1", "tap skipee",
                                           "until level.scene main1"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace qm::test
