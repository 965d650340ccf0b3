/*
 * Holds the fixed table of missions and the tests that some of them use as their condition. A
 * mission is met by a counter, by a finished play or by the time left in the day, and the variant
 * in each entry tells which. `missionsOf` cuts one day's entries out of the table, which must
 * therefore stay sorted by day.
 */
#include "rewards/missions/Missions.h"

#include <algorithm>
#include <array>

namespace qm {
namespace {

using enum Counter;

// Both ends count: 0 and 900 seconds pass, 901 does not, and a negative time is refused.
bool quick(const Play& play) {
    return play.seconds >= 0 && play.seconds <= 900;
}

bool withoutHints(const Play& play) {
    return !play.hinted;
}

// A walkthrough does not count as aid here, which is what lets `byWalkthroughAlone` build on this
// test.
bool unaided(const Play& play) {
    return !play.hinted && !play.skippedPuzzle;
}

bool byWalkthroughAlone(const Play& play) {
    return play.walkthrough && unaided(play);
}

// The number is a template argument because a `PlayTest` is a plain function pointer and can carry
// no data. It must match exactly: `skipping<1>` fails after two skips, and both fail above level
// 70.
template <int Skips>
bool skipping(const Play& play) {
    return play.level <= 70 && play.puzzleSkips == Skips;
}

// The hints count within one run of the app: 6 before a restart and 5 after it make 5, not 11.
bool tenHints(const Play& play) {
    return play.hinted && play.hints >= 10;
}

bool walkthroughAndFiveHints(const Play& play) {
    return play.walkthrough && play.hints >= 5;
}

// With 22:30 left it is met, with 22:45 or 21:45 it is not, and with 21:30 it is again.
bool lateInAnHour(int Gho, int Gmi) {
    return Gho <= 22 && Gmi <= 30;
}

// These are hours left, so it holds from 20:59 down to 19:00, when three to five hours of the day
// have gone.
bool fourthOrFifthHour(int Gho, int) {
    return Gho == 19 || Gho == 20;
}

constexpr bool kFull = true;

// What the player reads of each is in content/ACHIEVEMENT_panel/texts.xml.
// clang-format off
constexpr std::array<Mission, 30> kMissions{{
  // no. day  condition                coins target  bar
    { 1,  1,  Count{Puzzles, 5},          5,    5,  {20}},
    { 2,  1,  Count{PuzzleSkips, 5},     10,    5,  {20}},
    { 3,  1,  quick,                      5,    1},
    { 4,  1,  byWalkthroughAlone,        10,    1},
    { 5,  1,  Count{LevelSkips, 1},      25,    1},

    { 6,  2,  Count{Puzzles, 10},        10,   10,  {10}},
    { 7,  2,  Count{PuzzleSkips, 10},    15,   10,  {10}},
    { 8,  2,  lateInAnHour,              10,    1},
    { 9,  2,  Count{LevelSkips, 3},     100,    3,  {33}},
    {10,  2,  withoutHints,              10,    1},

    {11,  3,  Count{Stars, 30},          25,   30,  { 3}},
    {12,  3,  Count{Finishes, 2},        30,    2,  {50}},
    {13,  3,  fourthOrFifthHour,         15,    1},
    {14,  3,  skipping<2>,               10,    1},
    {15,  3,  Count{Items, 100},          5,  100,  { 1, kFull}},

    {16,  4,  Count{Puzzles, 20},        30,   20,  { 5, kFull}},
    {17,  4,  Count{PuzzleSkips, 20},    30,   20,  { 5, kFull}},
    {18,  4,  Count{Stars, 50},          35,   50,  { 2, kFull}},
    {19,  4,  Count{Hints, 20},          10,   20,  { 5, kFull}},
    {20,  4,  Count{Streak, 4},          20,    4,  {25}},

    {21,  5,  skipping<1>,                5,    1},
    {22,  5,  Count{Hints, 50},          15,   50,  { 2, kFull}},
    {23,  5,  Count{Solutions, 5},       10,    5,  {20, kFull}},
    {24,  5,  Count{Streak, 7},          30,    7,  {19}},
    {25,  5,  tenHints,                  10,    1},

    {26,  6,  unaided,                   15,    1},
    {27,  6,  Count{Walkthroughs, 5},    20,    5,  {20, kFull}},
    {28,  6,  Count{Solutions, 10},      15,   10,  {10, kFull}},
    {29,  6,  Count{Hints, 100},         20,  100,  { 1, kFull}},
    {30,  6,  walkthroughAndFiveHints,   10,    1},
}};
// clang-format on

} // namespace

// The binary search relies on the order of the table. A day such as 0 or 7 gives an empty span,
// and any other span points into the table, so it stays valid.
std::span<const Mission> missionsOf(int day) {
    const auto missions = std::ranges::equal_range(kMissions, day, {}, &Mission::day);
    return {missions.begin(), missions.end()};
}

} // namespace qm
