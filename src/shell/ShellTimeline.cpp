/*
 * Turns each arrival at a frame of the GameShell clip into one entry, which clears the last visit,
 * emits `entered` and then runs the actions registered for that frame.
 */
#include "shell/ShellTimeline.h"

#include "runtime/Stage.h"

namespace qm {

ShellTimeline::ShellTimeline(const Library& classes)
    : classes_(classes), clip_(stage().root().addChild(classes.getClass("GameShell"))), visit_(stage()) {
    clip_->setName({});
    for (int frame = 1; frame <= clip_->totalFrames(); ++frame) {
        clip_->addFrameScript(frame, [this] { enter(); });
    }
}

ShellTimeline::~ShellTimeline() {
    clip_.remove();
}

void ShellTimeline::start() {
    stage().dispatch([this] { enter(); });
}

void ShellTimeline::goTo(ShellFrame frame) {
    clip_->gotoAndStop(static_cast<int>(frame));
}

void ShellTimeline::onEnter(ShellFrame frame, Scope& owner, Action action) {
    actions_.connect(owner, [this, frame, action = std::move(action)](ShellFrame reached, int entry) {
        // An action may call goTo, which enters the next frame at once. If entry 5 does so,
        // entries_ becomes 6, and the remaining actions of entry 5 no longer match and are
        // skipped.
        if (reached == frame && entry == entries_) {
            action();
        }
    });
}

Clip& ShellTimeline::place(std::string_view className, std::string_view holder, std::string name) const {
    Clip& parent = clip_->child(holder);
    parent.removeAddedChildren();
    return parent.addChild(classes_.getClass(className, std::move(name)));
}

void ShellTimeline::enter() {
    const ShellFrame reached = frame();
    const int entry = ++entries_;
    // Cleared before anything is told of the entry, so that what the new frame schedules is kept.
    visit_.clear();
    entered.emit(reached);
    actions_.emit(reached, entry);
}

} // namespace qm
