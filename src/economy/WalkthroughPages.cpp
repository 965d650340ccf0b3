#include "economy/WalkthroughPages.h"

#include "shell/LevelNumbers.h"

namespace qm {
namespace {

constexpr const char* kPagePrefix = "/gatewick/game/qmk-";

bool isLevel(int level) {
    return level >= 1 && level <= kLevelCount;
}

} // namespace

std::optional<std::string> arrWalkthroughUrl(const std::string& site, int level) {
    if (!isLevel(level)) {
        return std::nullopt;
    }
    return site + kPagePrefix + std::to_string(level);
}

std::optional<std::string> arrskipvideoUrl(const std::string& site, int level, int puzzle) {
    if (!isLevel(level) || puzzle < 1 || puzzle > puzzlesOfLevel(level)) {
        return std::nullopt;
    }
    return site + kPagePrefix + numberedKey("l", level) + numberedKey("p", puzzle);
}

} // namespace qm
