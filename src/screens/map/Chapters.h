#pragma once

#include <array>

namespace qm {

struct Chapter {
    int number;
    int first;
    int last;      ///< Its final.
    double panelX; ///< Where the levels panel stands to show it.
};

/// Part one. The levels after it are part two, which has no chapters.
inline constexpr std::array<Chapter, 10> kChapters{{
    {1, 1, 5, 0},
    {2, 6, 10, -800},
    {3, 11, 15, -1596},
    {4, 16, 19, -2308},
    {5, 20, 23, -3188},
    {6, 24, 27, -4000},
    {7, 28, 32, -4796},
    {8, 33, 37, -5596},
    {9, 38, 42, -6396},
    {10, 43, 45, -7196},
}};

inline constexpr int kFirstOfPartTwo = kChapters.back().last + 1;

/// Null for a level outside part one.
constexpr const Chapter* chapterOf(int level) {
    for (const Chapter& chapter : kChapters) {
        if (level >= chapter.first && level <= chapter.last) {
            return &chapter;
        }
    }
    return nullptr;
}

} // namespace qm
