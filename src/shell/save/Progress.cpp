/*
 * Binds the progress fields to their keys and defaults; `levelComplete1` alone is not read back,
 * so loading a save leaves it as it is.
 */
#include "shell/save/Progress.h"

namespace qm {
namespace {

// One entry more than there are levels, so that a level's number is its index; entry 0 belongs to
// no level.
List noStars() {
    List stars(kLevelCount + 1, Value(0));
    stars.front() = "";
    return stars;
}

} // namespace

// clang-format off
Progress::Progress(MainSave& save)
    : ssst{save, "ssst", 0},
      arrWaitingRemove{save, "arrWaitingRemove"},
      StarArray{save, "StarArray", noStars()},
      StarForAchieve{save, "StarForAchieve", 0},
      G_count{save, "G_count", 0},
      levelComplete{save, "levelComplete", false},
      levelComplete1{save, "levelComplete1", false, Keeping::NotReadBack},
      GameCompleted2{save, "GameCompleted2", false},
      GameCompleted1{save, "GameCompleted1", false},
      PromoStart{save, "PromoStart", false} {}
// clang-format on

} // namespace qm
