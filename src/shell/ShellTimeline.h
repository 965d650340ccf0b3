#pragma once

#include "runtime/Clip.h"
#include "runtime/Library.h"
#include "runtime/Signal.h"
#include "shell/ShellFrame.h"

namespace qm {

/// The shell's own clip: one frame to a screen. Components say what they do on entering a frame, and go to frames.
class ShellTimeline {
public:
    /// Puts the class "GameShell" of `classes` on the stage. No frame is entered before `start`.
    explicit ShellTimeline(const Library& classes);
    ~ShellTimeline();

    /// Enters the first frame.
    void start();

    ShellFrame frame() const { return static_cast<ShellFrame>(clip_->currentFrame()); }
    bool on(ShellFrame wanted) const { return frame() == wanted; }
    const std::string& label() const { return clip_->currentLabel(); }

    /// Runs what the frame starts before it returns. Going to the current frame does nothing.
    void goTo(ShellFrame frame);

    /// Runs `action` on every entry to `frame`, once its clips exist, for as long as `owner` lives. Actions run in the
    /// order they were given, which is the order of `GameShell`'s members; one that leaves the frame ends the entry.
    void onEnter(ShellFrame frame, Scope& owner, Action action);
    /// Told of every entry, before the frame's own actions.
    Signal<ShellFrame> entered;

    /// What is scheduled here ends when the shell leaves the frame it is on.
    Scope& visit() { return visit_; }

    /// A clip placed on the current frame, by name or path. Raises `ScriptError` when it is not there.
    Clip& operator[](std::string_view path) const { return clip_->child(path); }
    /// The same; null when it is not there.
    Clip* find(std::string_view path) const { return clip_->find(path); }

    /// Makes a clip of a registered class, called `name`, the only one that code has put into the placed `holder`.
    Clip& place(std::string_view className, std::string_view holder, std::string name) const;

    /// Off: nothing in the game takes a tap.
    void setInput(bool on) { clip_->setInput(on); }

    /// The main bundle.
    const Bundle& bundle() const { return clip_->bundle(); }
    Stage& stage() const { return classes_.stage(); }

private:
    void enter();

    const Library& classes_;
    ClipRef clip_;
    Signal<ShellFrame, int> actions_;
    int entries_ = 0;
    Scope visit_;
};

} // namespace qm
