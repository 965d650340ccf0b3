#pragma once

#include "runtime/Clip.h"
#include "runtime/Pointer.h"
#include "runtime/Scheduler.h"
#include "runtime/Signal.h"

namespace qm {

class PictureCache;

/// The tree of clips, its clock and its pointer. It knows no window: a host feeds it time and input, and draws it
/// with a `Renderer`. It must outlive every clip, scope and library made on it.
class Stage {
public:
    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// The top of the tree. Every input bubbles up to it, so listen here for a release anywhere.
    Clip& root() const { return *root_; }
    /// False for every clip once the stage is being taken down.
    bool isRoot(const Clip& clip) const { return &clip == root_.get(); }
    /// A clip without art, to hold others.
    ClipPtr makeHolder(std::string name = {});

    Pointer& pointer() { return pointer_; }
    const Pointer& pointer() const { return pointer_; }

    Language language() const { return language_; }
    /// Every text shows it at once.
    void setLanguage(Language language);

    // ---- Time

    /// Since the stage was made.
    Millis now() const { return scheduler_.now(); }
    int frameRate() const { return scheduler_.frameRate(); }
    /// 24 at first. At 0 clips and tweens stand still and timers go on.
    void setFrameRate(int framesPerSecond) { scheduler_.setFrameRate(framesPerSecond); }
    /// When a timer, tick or tween is next due; nothing when the host may sleep until there is input.
    std::optional<Millis> nextWake() const { return scheduler_.nextWake(); }
    /// When a window next has something to show or do: ticks that would change nothing, as at the still end of a
    /// loop, are left to be caught up with at the next wake, up to `kQuietTicks` of them.
    std::optional<Millis> nextWakeToShow() const { return scheduler_.nextWakeToShow(); }
    static constexpr int kQuietTicks = 4;
    /// Runs every timer, tick and tween step due up to `time`, in order, each as one event. For a virtual clock.
    void advanceTo(Millis time) { scheduler_.advanceTo(time, std::nullopt); }
    /// The same for a real clock: after a stall, missed frames and interval turns are dropped, not raced through.
    void catchUp(Millis time);

    // ---- Events

    /// Runs `action` as one event, or as part of the running one. An exception ends the action and is reported.
    /// When the outermost event ends, `eventEnded` is told and the removed clips are destroyed.
    void dispatch(const Action& action);

    Signal<> eventEnded;
    /// An error raised by a script or handler, after it was printed on standard error.
    Signal<const std::string&> errorRaised;

    // ---- For drawing

    /// Grows whenever something may look different.
    std::uint64_t revision() const { return revision_; }
    /// Changes with whatever may change where a tap lands: the clips that take input, and what they hold.
    std::uint64_t inputRevision() const { return inputRevision_; }
    /// Changes with each change of language.
    std::uint64_t languageEpoch() const { return languageEpoch_; }
    PictureCache& pictures() const { return *pictures_; }

private:
    friend class ClassSpace;
    friend class Clip;
    friend struct ClipRemover;
    friend class Pointer;
    friend class Scheduler;
    friend class Scope;

    bool anyClipPlaying() const;
    /// How many of the next ticks, up to `most`, would change nothing on the stage.
    int quietTicksAhead(int most) const;
    void advancePlayingClips();
    /// Runs `action` and reports what it raises.
    void attempt(const Action& action);
    /// The same, and no event ends meanwhile, so that every clip stays valid even when the caller is in none.
    void uninterrupted(const Action& action);
    void destroyRemovedClips();

    std::unique_ptr<PictureCache> pictures_;
    Scheduler scheduler_{*this};
    Pointer pointer_{*this};
    Language language_ = Language::English;
    std::uint64_t languageEpoch_ = 1;
    std::uint64_t revision_ = 1;
    std::uint64_t inputRevision_ = 1;
    std::uint64_t tick_ = 1;
    int eventDepth_ = 0;
    int scriptDepth_ = 0;
    std::vector<Clip*> playing_;
    std::vector<std::unique_ptr<Clip>> removed_;
    ClipPtr root_;
};

} // namespace qm
