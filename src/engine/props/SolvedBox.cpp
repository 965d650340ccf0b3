#include "engine/props/SolvedBox.h"

#include "engine/props/Motion.h"

namespace qm {

void solveAndOpenBox(Play& play, const SkippablePuzzle& puzzle, const OpenedStateTwin& box) {
    play.solve(puzzle, kFinishedInView);
    // Falls due just after the jump to the reward, which was scheduled first.
    play.scope().after(kFinishedInView, [&play, reward = puzzle.reward, box] {
        if (play.currentLabel() != reward) {
            return;
        }
        Clip& lid = play[box.clip];
        lid.gotoAndStop(1);
        moveProp(play, lid, lid.totalFrames(), Motion::Locked, [&play, box] { box(play); });
    });
}

} // namespace qm
