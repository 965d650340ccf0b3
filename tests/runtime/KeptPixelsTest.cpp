#include "runtime/draw/KeptPixels.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

/// Asks for each key of a loop in turn, for some rounds, keeping what is worth it; says how often the last round hit.
int hitsInLastRound(KeptPixels& kept, const void* loop, int keys, std::size_t bytes, int rounds) {
    int hits = 0;
    for (int round = 0; round < rounds; ++round) {
        hits = 0;
        for (int key = 0; key < keys; ++key) {
            const std::size_t id = std::hash<const void*>()(loop) ^ std::size_t(key) << 20;
            if (kept.find(id, loop, bytes)) {
                ++hits;
            } else if (kept.worthKeeping(id)) {
                kept.keep(id, Bitmap(CAIRO_FORMAT_ARGB32, 1, 1));
            }
        }
    }
    return hits;
}

TEST(KeptPixels, ALoopIsKeptFromItsSecondRoundOnlyIfOneRoundFitsTheBudget) {
    struct Case {
        int keys;
        std::size_t bytes;
        int rounds;
        int hits;
    };
    for (const auto& [keys, bytes, rounds, hits] : {
             Case{10, kMiB / 4, 1, 0},  // seen once: maybe a dragged piece
             Case{10, kMiB / 4, 2, 0},  // kept in the second round
             Case{10, kMiB / 4, 3, 10}, // and laid back from the third
             Case{120, kMiB / 4, 4, 0}, // 30 MiB a round: gone before it comes round
         }) {
        KeptPixels kept;
        int loop = 0;
        EXPECT_EQ(hitsInLastRound(kept, &loop, keys, bytes, rounds), hits) << keys << " keys, " << rounds << " rounds";
    }
}

TEST(KeptPixels, ALoopThatCannotFitLeavesTheCacheToOnesThatDo) {
    KeptPixels kept;
    int wheel = 0;
    int pulse = 0;
    for (int round = 0; round < 3; ++round) {
        hitsInLastRound(kept, &wheel, 120, kMiB / 4, 1);
        EXPECT_EQ(hitsInLastRound(kept, &pulse, 24, kMiB / 4, 1), round < 2 ? 0 : 24) << "round " << round;
    }
}

} // namespace
} // namespace qm
