#include "SeasonedWindow.h"
#include "app/MakeGame.h"
#include "drive/Interpreter.h"
#include "runtime/amf/Amf3.h"
#include "support/Playthrough.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

// These run first, while the process holds nothing that the timings of other screens have left behind.

namespace qm::test {
namespace {

constexpr const char* kScripts = QUILLMARK_SOURCE_DIR "/tests/scripts";

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// A player who has been through the first run and its tutorials, in a home of its own, at the first chapter's map.
struct Player {
    Player() { writeContent(home / "storage/QuillmarkHD.conf", amf3::encode(seasonedPlayer())); }

    /// What may come up in the middle of a play: the day's mission met, a treasure box won. Whether there was any.
    bool dismissNotices() {
        bool any = false;
        for (const char* button : {"MissionGet.ok_btn", "TreGet.close_btn"}) {
            if (driver.reach(button)) {
                interpreter.play("tap " + std::string(button) + "\nwait 500");
                any = true;
            }
        }
        return any;
    }

    /// Line by line: a notice that comes up over what a line waits for, as a mission met when a locker swings open,
    /// is put away and the line tried again.
    void play(const std::string& lines) {
        std::istringstream each(lines);
        for (std::string line; std::getline(each, line);) {
            try {
                interpreter.play(line);
            } catch (const DriveError&) {
                if (!dismissNotices()) {
                    throw;
                }
                interpreter.play(line);
            }
        }
    }

    TempFolder home;
    Driver driver{{.home = home.path()}, makeGame};
    Interpreter interpreter{driver, kScripts};
};

/// The most that the process holds while the three packaged levels are played one after another, from the map.
void memoryThroughThreeLevels(benchmark::State& state) {
    double peak = 0;
    for ([[maybe_unused]] auto turn : state) {
        Player player;
        player.interpreter.play(launchInto(1));
        for (int level = 1; level <= 3; ++level) {
            for (const Move& move : movesOf("steps/level" + std::to_string(level) + "-solved.drive")) {
                player.play(move.action);
                player.play(move.aftermath);
                player.dismissNotices();
                peak = std::max(peak, residentMiB());
            }
            player.interpreter.play("wait 3000");
            player.dismissNotices();
            if (level < 3) {
                player.interpreter.play("tap next_btn\nuntil level.scene start");
            }
        }
    }
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(memoryThroughThreeLevels)->Iterations(1)->Unit(benchmark::kSecond);

/// What 200 starts of the first level and returns to the map add to the memory that the process holds.
void memoryOverLevelStarts(benchmark::State& state) {
    constexpr int kSettled = 10;
    constexpr int kStarts = 200;
    for ([[maybe_unused]] auto turn : state) {
        Player player;
        player.interpreter.play("include steps/launch.drive\ninclude steps/title-to-first-chapter.drive");
        double settled = 0;
        for (int start = 1; start <= kStarts; ++start) {
            player.interpreter.play(
                "tap a1\nuntil level.scene start\ntap playbtn1\ntap skipee\nuntil level.scene main1\n"
                "tap settings_btn\nwait 500\ntap home_btn\nuntil level null\nwait 1000");
            if (start == kSettled) {
                settled = residentMiB();
            }
        }
        state.counters["growth_MiB"] = residentMiB() - settled;
    }
}
BENCHMARK(memoryOverLevelStarts)->Iterations(1)->Unit(benchmark::kSecond);

double peakMiB(const Process& process) {
    std::ifstream status("/proc/" + std::to_string(process.id()) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

/// The most memory that the real program ever held in a window, beside the driver's above, through the start, the title
/// and the map, and in each level from its start screen through the first moves of its play-through, back to the map
/// between levels.
void windowMemory(benchmark::State& state, int windowWidth, int windowHeight) {
    constexpr std::size_t kMovesOfEachLevel = 12;
    for ([[maybe_unused]] auto turn : state) {
        SeasonedWindow window(windowWidth, windowHeight);
        window.play(joined({kToTapToStart, kToTitle, kToTownMap}));
        for (int level = 1; level <= 3; ++level) {
            window.play({"tap a" + std::to_string(level), "until level.scene start"});
            const std::vector<Move> moves = movesOf("steps/level" + std::to_string(level) + "-solved.drive");
            for (std::size_t move = 0; move < std::min(kMovesOfEachLevel, moves.size()); ++move) {
                window.play({moves[move].action});
                std::istringstream aftermath(moves[move].aftermath);
                for (std::string line; std::getline(aftermath, line);) {
                    window.play({line});
                }
            }
            window.play(kBackToTownMap);
        }
        state.counters["peak_MiB"] = peakMiB(window.game());
    }
}
BENCHMARK_CAPTURE(windowMemory, 1600x960, 1600, 960)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(windowMemory, 1400x840, 1400, 840)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(windowMemory, 800x480, 800, 480)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(windowMemory, 2560x1440, 2560, 1440)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace qm::test
