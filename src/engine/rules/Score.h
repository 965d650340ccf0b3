#pragma once

#include <string>

namespace qm {

/// The score of a level finished in so many seconds: full marks within ten minutes, little after.
int scoreValue(int seconds);

/// One to three.
int starCount(int score);

/// "07:05"; minutes grow past two digits as they must.
std::string clockText(int seconds);

} // namespace qm
