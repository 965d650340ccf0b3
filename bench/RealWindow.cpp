#include "SeasonedWindow.h"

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

/// The share of a core that the whole process takes, once the player has stopped on a screen and waits there: the
/// screen's own motion goes on, with the level's clock in a room.
void rest(benchmark::State& state, const Lines& toTheScreen) {
    constexpr Seconds kWatched = 10s;
    SeasonedWindow window;
    window.play(toTheScreen);
    std::this_thread::sleep_for(1s);
    for ([[maybe_unused]] auto turn : state) {
        const Seconds before = processorTimeOf(window.game());
        std::this_thread::sleep_for(kWatched);
        state.counters["percent_of_a_core"] = 100 * (processorTimeOf(window.game()) - before) / kWatched;
    }
}
BENCHMARK_CAPTURE(rest, tap_to_start, kToTapToStart)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(rest, title, joined({kToTapToStart, kToTitle}))->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(rest, town_map, joined({kToTapToStart, kToTitle, kToTownMap}))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(rest, level1_workshop, joined({kToTapToStart, kToTitle, kToTownMap, intoFirstRoom(1)}))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(rest, level2_quay, joined({kToTapToStart, kToTitle, kToTownMap, intoFirstRoom(2)}))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(rest, level3_first_room, joined({kToTapToStart, kToTitle, kToTownMap, intoFirstRoom(3)}))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace qm::test
