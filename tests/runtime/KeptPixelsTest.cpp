#include "runtime/draw/KeptPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace qm {
namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

/// Asks for each key of a loop in turn, for some rounds, keeping what is worth it; says how often the last round hit.
int hitsInLastRound(KeptLoops<Bitmap>& kept, const void* loop, int keys, std::size_t bytes, int rounds) {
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
        EXPECT_EQ(hitsInLastRound(kept.whole, &loop, keys, bytes, rounds), hits)
            << keys << " keys, " << rounds << " rounds";
    }
}

TEST(KeptPixels, ALoopThatCannotFitLeavesTheCacheToOnesThatDo) {
    KeptLoops<Bitmap> kept(8 * kMiB);
    int wheel = 0;
    int pulse = 0;
    for (int round = 0; round < 3; ++round) {
        hitsInLastRound(kept, &wheel, 120, kMiB / 4, 1);
        EXPECT_EQ(hitsInLastRound(kept, &pulse, 24, kMiB / 4, 1), round < 2 ? 0 : 24) << "round " << round;
    }
}

TEST(KeptPixels, WhatIsKeptOnTrialTakesOnlySpareRoomAndGoesFirst) {
    int made = 0;
    const auto mebibyte = [&] {
        ++made;
        return Bitmap(CAIRO_FORMAT_ARGB32, 512, 512);
    };
    KeptLoops<Bitmap> kept(4 * kMiB);
    int loop = 0;
    const auto has = [&](std::size_t key) { return kept.find(key, &loop, kMiB) != nullptr; };
    kept.keep(1, mebibyte());
    kept.keep(2, mebibyte());
    EXPECT_TRUE(kept.keepOnTrial(3, kMiB, mebibyte));
    EXPECT_TRUE(kept.keepOnTrial(4, kMiB, mebibyte));
    // The cache is full: the oldest on trial makes room, and nothing kept for good.
    EXPECT_TRUE(kept.keepOnTrial(5, kMiB, mebibyte));
    EXPECT_TRUE(has(4)); // found again: kept for good from now on
    kept.keep(6, mebibyte());
    // With no room left but what is kept for good, nothing more is made to be kept on trial.
    made = 0;
    EXPECT_FALSE(kept.keepOnTrial(7, kMiB, mebibyte));
    EXPECT_EQ(made, 0);
    for (const auto& [key, stays] : {std::pair{1, true}, {2, true}, {3, false}, {4, true}, {5, false}, {6, true}}) {
        EXPECT_EQ(has(std::size_t(key)), stays) << "key " << key;
    }
}

TEST(KeptPixels, ChangesBetweenTwoFramesTurnTheFirstIntoTheSecond) {
    // Two frames of a 40 by 30 patch at (5, 7) of a canvas: some pixels changed, in runs and alone, and some by a
    // level only.
    const auto frame = [](int which) {
        Bitmap bitmap(CAIRO_FORMAT_RGB24, 50, 40);
        for (int y = 0; y < 40; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(bitmap.row(y));
            for (int x = 0; x < 50; ++x) {
                row[x] = 0x102030U * std::uint32_t(x + y) & 0xffffff;
                if (which == 1 && y >= 7 && y < 37 && x >= 5 && x < 45) {
                    row[x] += (x + y) % 13 == 0 ? 0x400000 : (x * y) % 5 == 0 ? 0x010101 : 0;
                    row[x] += x > 20 && x < 33 && y % 6 == 0 ? 0x000040 : 0;
                }
            }
        }
        cairo_surface_mark_dirty(bitmap.get());
        return bitmap;
    };
    const auto pixel = [](const Bitmap& bitmap, int x, int y) {
        return reinterpret_cast<const std::uint32_t*>(bitmap.row(y))[x] & 0xffffff;
    };
    const Bitmap first = frame(0);
    const Bitmap second = frame(1);
    const Bitmap drawn = frame(1);
    Bitmap before(CAIRO_FORMAT_RGB24, 40, 30);
    for (int y = 0; y < 30; ++y) {
        std::memcpy(before.row(y), first.row(y + 7) + 4 * 5, 4 * 40);
    }
    const Changes changes = Changes::between(before, second.get(), 5, 7).value();
    EXPECT_LT(changes.byteCount(), before.byteCount() / 2);
    EXPECT_FALSE(Changes::between(before, second.get(), 5, 7, changes.byteCount() / 2)) << "more than asked for";

    const Bitmap canvas = frame(0);
    changes.applyTo(canvas.get(), 5, 7);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 50; ++x) {
            // What changed by a level may be left as it was: on the canvas the changes were taken from as well, so
            // that making them again gives the same pixels.
            const std::uint32_t now = pixel(second, x, y);
            const std::uint32_t difference = now ^ pixel(drawn, x, y);
            EXPECT_TRUE(difference == 0 || (now == pixel(first, x, y) && (x * y) % 5 == 0)) << x << ", " << y;
            EXPECT_EQ(pixel(canvas, x, y), now) << x << ", " << y;
        }
    }
}

} // namespace
} // namespace qm
