/*
 * Moves a prop by leaving a script on the target frame and playing up to it; a target at or behind
 * the current frame is jumped to without holding input.
 */
#include "engine/props/Motion.h"

namespace qm {

void moveProp(Play& play, Clip& prop, int frame, Motion motion, Action arrived, int locksAt) {
    if (motion == Motion::Jump || frame <= prop.currentFrame()) {
        prop.gotoAndStop(frame);
        arrived();
        return;
    }
    // From frame 1, a locksAt of 2 locks at once, while 3 waits for frame 3.
    if (motion == Motion::Locked && locksAt > prop.currentFrame() + 1) {
        prop.addFrameScript(locksAt, [&play] { play.enablefalse(); });
    } else if (motion == Motion::Locked) {
        play.enablefalse();
    }
    prop.addFrameScript(frame, [&play, &prop, motion, arrived = std::move(arrived)] {
        prop.stop();
        if (motion == Motion::Locked) {
            play.enabletrue();
        }
        arrived();
    });
    prop.gotoAndPlay(prop.currentFrame() + 1);
}

} // namespace qm
