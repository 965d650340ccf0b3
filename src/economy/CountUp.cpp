/*
 * Pops a counter clip and counts its text to a new value, with two one-second animations that
 * start together.
 */
#include "economy/CountUp.h"

#include "runtime/Clip.h"

#include <cmath>

namespace qm {
namespace {

constexpr double kSeconds = 1;
constexpr double kPop = 1.2;

} // namespace

void CountUp::run(Clip& counter, Clip& text, int value) {
    // Cancelled first, as show skips a value that a running count is already heading for.
    counting_.cancel();
    show(text, value);
    goal_ = value;
    counter.setScale(kPop, kPop);
    counter.scope().tween(counter, kSeconds, {.scaleX = 1, .scaleY = 1, .ease = Ease::BackOut});
    counting_ = text.scope().animate(kSeconds, Ease::Linear, [this, &text, from = score_](double progress) {
        showScore(text, std::lerp(from, goal_, progress));
    });
}

void CountUp::show(Clip& text, int value) {
    if (!counting_.active() || value != goal_) {
        counting_.cancel();
        text.setText(std::to_string(value));
    }
}

void CountUp::showScore(Clip& text, double value) {
    // The cast drops the fraction: halfway from 10 to 15 is 12.5 and shows 12.
    score_ = static_cast<int>(value);
    text.setText(std::to_string(score_));
}

} // namespace qm
