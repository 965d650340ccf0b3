#include "levels/level2/RewardOpening.h"

#include "engine/props/Motion.h"

namespace qm {

void solveAndOpen(Play& play, const SkippablePuzzle& puzzle, const std::string& opening, Millis delay,
                  std::function<void(Clip&)> setUp) {
    play.solve(puzzle, delay);
    if (delay == Millis{}) {
        // Finished out of view: the player is taken there at once, to find it open.
        return;
    }
    // Falls due just after the jump to the reward, which was scheduled first.
    play.scope().after(delay, [&play, reward = puzzle.reward, opening, setUp = std::move(setUp)] {
        if (play.currentLabel() != reward) {
            return;
        }
        Clip& prop = play[opening];
        prop.gotoAndStop(1);
        if (setUp) {
            setUp(prop);
        }
        moveProp(play, prop, prop.totalFrames(), Motion::Locked, [] {});
    });
}

} // namespace qm
