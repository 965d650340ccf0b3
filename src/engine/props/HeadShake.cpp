/*
 * Swings a clip around its home x on a timer; start begins with stop, so a clip caught in
 * mid-swing is put home before its x is read as the new home.
 */
#include "engine/props/HeadShake.h"

#include <cmath>
#include <numbers>

namespace qm {
namespace {

constexpr double kSeconds = 0.3;
constexpr double kWidth = 6; ///< On the stage, however the clip is scaled.
constexpr int kSwings = 3;

} // namespace

void HeadShake::start(Clip& clip) {
    stop();
    const Matrix outside = clip.parent() ? clip.parent()->stageMatrix() : Matrix{};
    // At a parent scale of 2 the swing is 3 units; the floor of 0.01 prevents division by zero.
    const double width = kWidth / std::max(std::hypot(outside.a, outside.b), 0.01);
    shaken_ = Shaken{&clip, clip.x()};
    swings_ = scope_.animate(
        kSeconds, Ease::Linear,
        [this, width](double part) {
            const double swing = std::sin(part * kSwings * 2 * std::numbers::pi);
            shaken_->clip->setX(shaken_->home + width * (1 - part) * swing);
        },
        [this] { stop(); });
}

void HeadShake::stop() {
    swings_.cancel();
    if (shaken_) {
        shaken_->clip->setX(shaken_->home);
        shaken_.reset();
    }
}

} // namespace qm
