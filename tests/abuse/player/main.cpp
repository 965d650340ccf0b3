#include "abuse/player/RandomPlayer.h"
#include "abuse/player/Shrink.h"
#include "platform/system/CommandLine.h"

#include <fmt/format.h>
#include <sys/mman.h>

// Called by the address sanitizer, which maps every large block afresh: bundles and pictures would spend a third of
// the run on faulting small pages in.
extern "C" void __sanitizer_malloc_hook(const volatile void* block, std::size_t size) {
    constexpr std::uintptr_t kPage = 4096;
    constexpr std::size_t kHugePage = 2 << 20;
    if (size >= kHugePage) {
        madvise(reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(block) & ~(kPage - 1)), size, MADV_HUGEPAGE);
    }
}

namespace {

using namespace qm::test;

/// Long enough to get through a level a few times, and short enough to replay in a moment.
constexpr int kStepsPerSeed = 4000;

/// False when something was found.
bool abuse(std::uint64_t seed, long steps, const std::filesystem::path& folder) {
    create_directories(folder);
    std::set<std::string> places;
    long taken = 0;
    int findings = 0;
    for (; taken < steps; ++seed) {
        const std::filesystem::path script = folder / fmt::format("seed-{}.drive", seed);
        RandomPlayer player(seed, script);
        try {
            player.play(static_cast<int>(std::min<long>(kStepsPerSeed, steps - taken)));
            remove(script);
        } catch (const Finding& finding) {
            std::cout << script.string() << ": " << finding.what() << std::endl;
            ++findings;
        }
        taken += std::max(1, player.outing().steps());
        places.insert(player.outing().placesSeen().begin(), player.outing().placesSeen().end());
    }
    fmt::print("Seen: {}\nSteps: {}; findings: {}; next seed: {}\n", fmt::join(places, ", "), taken, findings, seed);
    return findings == 0;
}

} // namespace

int main(int count, char** arguments) {
    qm::CommandLine flags("quillmark-abuse", "Plays Quillmark at random, and leaves a script for whatever goes wrong.");
    std::uint64_t seed = 0;
    long steps = 20'000;
    std::string folder = "build/findings";
    std::string replay;
    std::string shrink;
    flags.add_option("--seed", seed, "The first seed; each gets a home of its own")->type_name("N");
    flags.add_option("--steps", steps, "How many in all")->type_name("N");
    flags.add_option("--findings", folder, "Where scripts are left")->type_name("DIR");
    flags.add_option("--replay", replay, "Plays such a script instead")->type_name("FILE");
    flags.add_option("--shrink", shrink, "Cuts such a script down, in place")->type_name("FILE");
    if (const std::optional<int> status = flags.read(count, arguments)) {
        return *status;
    }

    try {
        if (!shrink.empty()) {
            const std::string script = shrunk(contentOf(shrink));
            writeContent(shrink, script);
            // Once more, for the comments that say what each touch meets.
            Outing::replay(script, shrink);
        } else if (!replay.empty()) {
            Outing::replay(contentOf(replay));
        } else if (!abuse(seed, steps, folder)) {
            return EXIT_FAILURE;
        }
    } catch (const std::exception& error) {
        return flags.fail(error.what());
    }
}
