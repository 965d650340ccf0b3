#include "engine/props/SolvedBox.h"

#include "engine/props/Motion.h"

namespace qm {

void solveAndOpen(Play& play, const SkippablePuzzle& puzzle, const std::string& opening, Millis inView,
                  std::function<void(Clip&)> setUp, std::function<void()> opened) {
    play.solve(puzzle, inView);
    if (inView == Millis{}) {
        // Finished out of view: the player is taken there at once, to find it open.
        return;
    }
    // Falls due just after the jump to the reward, which was scheduled first.
    play.scope().after(inView,
                       [&play, reward = puzzle.reward, opening, setUp = std::move(setUp), opened = std::move(opened)] {
                           if (play.currentLabel() != reward) {
                               return;
                           }
                           Clip& prop = play[opening];
                           prop.gotoAndStop(1);
                           if (setUp) {
                               setUp(prop);
                           }
                           moveProp(play, prop, prop.totalFrames(), Motion::Locked, [opened] {
                               if (opened) {
                                   opened();
                               }
                           });
                       });
}

void solveAndOpenBox(Play& play, const SkippablePuzzle& puzzle, const OpenedStateTwin& box) {
    solveAndOpen(play, puzzle, box.clip, kFinishedInView, {}, [&play, box] { box(play); });
}

} // namespace qm
