/*
 * Turns seconds into points and clock text, and points into stars.
 */
#include "engine/rules/Score.h"

#include <algorithm>

namespace qm {
namespace {

constexpr int OverAllTime = 600; ///< The seconds allowed for full marks.
constexpr int kFullScore = 5000;
constexpr int kLateScore = 1000;
constexpr int kLeastScore = 300;

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

int scoreValue(int seconds) {
    // At 600 seconds the score is 5000, at 601 it is 999, and from 1300 on it stays at 300.
    return seconds <= OverAllTime ? kFullScore : std::max(kLateScore - (seconds - OverAllTime), kLeastScore);
}

int starCount(int score) {
    return score > 4000 ? 3 : score > 2000 ? 2 : 1;
}

// Minutes are not carried into hours: 3725 seconds gives 62:05.
std::string clockText(int seconds) {
    return twoDigits(seconds / 60) + ':' + twoDigits(seconds % 60);
}

} // namespace qm
