// How a clip goes from frame to frame: which children come and go, and in what order the scripts run.
#include "runtime/Clip.h"

#include "runtime/Library.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/bundle/Bundle.h"

namespace qm {
namespace {

/// Scripts that jump to each other, or classes of different bundles that hold each other, end here.
constexpr int kDeepestNesting = 64;

// Counts one level for as long as it lives. Frame jumps and the making of clips share the stage's
// counter, so a loop that mixes both is caught as well.
class Nesting {
public:
    explicit Nesting(int& depth) : depth_(depth) {
        // With the counter at 63 the 64th level still passes; the next one throws. It throws
        // before counting, because the destructor does not run for an object whose constructor
        // failed.
        if (depth_ >= kDeepestNesting) {
            throw ScriptError("frame jumps or classes are nested without end");
        }
        ++depth_;
    }
    ~Nesting() { --depth_; }

private:
    int& depth_;
};

bool presentOn(const Placement& placement, int frame) {
    return std::ranges::any_of(placement.spans,
                               [&](FrameSpan span) { return span.first <= frame && frame <= span.last; });
}

/// The first pose holds before the placement's poses begin, and the last after they end.
const Pose& poseOn(const Placement& placement, int frame) {
    // With poses from frame 10 and three of them, frame 8 takes pose 0, frame 11 pose 1 and frame
    // 20 pose 2. There must be at least one pose, since the clamp needs a last index of 0 or more.
    const int last = int(placement.poses.size()) - 1;
    return placement.poses[std::size_t(std::clamp(frame - placement.firstPoseFrame, 0, last))];
}

} // namespace

// Makes the clip and the children of its frame 1 but runs no set-up or frame script; those wait
// for setUp() and start().
ClipPtr Clip::instantiate(Stage& stage, std::shared_ptr<const ClassSpace> classes, std::shared_ptr<const Bundle> bundle,
                          const Timeline& timeline) {
    const Nesting nesting(stage.scriptDepth_);
    ClipPtr clip(new Clip(stage));
    clip->classes_ = std::move(classes);
    clip->bundle_ = std::move(bundle);
    clip->timeline_ = &timeline;
    clip->mask_ = timeline.mask;
    clip->visible_ = !timeline.hidden;
    clip->input_ = timeline.takesInput;
    clip->button_ = timeline.button;
    clip->handCursor_ = timeline.handCursor;
    clip->movedInTick_ = stage.tick_;
    // Needs timeline_ in place, since setPlaying looks at the number of frames.
    clip->setPlaying(timeline.plays);
    // Frame 0 lies before the first, so the children of frame 1 count as new.
    clip->placeChildren(0);
    return clip;
}

ClipPtr Clip::instantiate(const Placement& placement) const {
    ClipPtr clip;
    if (const auto* local = std::get_if<LocalClip>(&placement.content)) {
        clip = instantiate(stage(), classes_, bundle_, bundle_->timelines()[std::size_t(local->timeline)]);
    } else if (const auto* foreign = std::get_if<ForeignClip>(&placement.content)) {
        clip = classes_->instantiate(stage(), foreign->className);
        if (!clip) {
            // The error is raised inside attempt, so that the work can go on with an empty holder
            // in the missing clip's place.
            stage().attempt([&] { throw ScriptError("no class is called \"" + foreign->className + '"'); });
            clip = stage().makeHolder();
        }
    } else {
        clip = stage().makeHolder();
        clip->bundle_ = bundle_;
        clip->art_ = &placement;
        if (const auto* text = std::get_if<TextArt>(&placement.content)) {
            clip->textField_ = std::make_unique<TextField>(*clip, *text);
        }
    }
    clip->placement_ = &placement;
    clip->name_ = placement.name;
    // The placement can hide a clip or shut off its input, but not undo what the clip's own
    // timeline hid or shut off. Button and hand cursor work the other way: either side can turn
    // them on.
    clip->visible_ &= !placement.hidden;
    clip->input_ &= placement.takesInput;
    clip->button_ |= placement.button;
    clip->handCursor_ |= placement.handCursor;
    return clip;
}

const std::string& Clip::currentLabel() const {
    static const std::string kNone;
    // Relies on labels sorted by frame. With labels on 1 and 10, frame 9 gives the first and frame
    // 12 the second.
    const auto after = std::ranges::upper_bound(labels(), frame_, {}, &FrameLabel::frame);
    return after == labels().begin() ? kNone : std::prev(after)->name;
}

std::optional<int> Clip::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(labels(), label, &FrameLabel::name);
    return found == labels().end() ? std::nullopt : std::optional(found->frame);
}

void Clip::setPlaying(bool playing) {
    // Returning when nothing changes also keeps a clip from being listed twice among the stage's
    // playing clips.
    if (playing == playing_ || removed()) {
        return;
    }
    playing_ = playing;
    if (!playing) {
        // A clip of one frame may count as playing yet is not listed, having nowhere to go.
        std::erase(stage().playing_, this);
    } else if (totalFrames() > 1) {
        stage().playing_.push_back(this);
    }
}

void Clip::play() {
    setPlaying(true);
}

void Clip::stop() {
    setPlaying(false);
}

void Clip::gotoAndStop(int frame) {
    // Set before entering, so that a script on the new frame can still decide otherwise, and so
    // that it takes effect when the frame stays the same.
    setPlaying(false);
    enter(frame);
}

void Clip::gotoAndPlay(int frame) {
    setPlaying(true);
    enter(frame);
}

void Clip::gotoAndStop(std::string_view label) {
    jump(label, false);
}

void Clip::gotoAndPlay(std::string_view label) {
    jump(label, true);
}

void Clip::jump(std::string_view label, bool play) {
    if (const auto frame = frameOf(label)) {
        setPlaying(play);
        enter(*frame);
    } else if (const auto language = languageOfWord(label)) {
        language_ = *language;
        languageEpoch_ = stage().languageEpoch_;
        changed();
        // Follows changed(), which has just set changedAt_, so what the clip holds gets the same
        // new revision.
        markHeldAsChanged(changedAt_);
    }
}

void Clip::addFrameScript(int frame, Script script) {
    if (frame < 1 || frame > totalFrames()) {
        throw ScriptError('"' + path() + "\" has no frame " + std::to_string(frame));
    }
    // Only stored: setting a script on the frame where the clip already stands does not run it at
    // once.
    scripts_[frame] = std::move(script);
}

void Clip::addFrameScript(std::string_view label, Script script) {
    const auto frame = frameOf(label);
    if (!frame) {
        throw ScriptError('"' + path() + "\" has no label \"" + std::string(label) + '"');
    }
    addFrameScript(*frame, std::move(script));
}

bool Clip::holdsStillFor(int ticks) const {
    const bool shows = showing();
    for (int frame = frame_ + 1; frame <= frame_ + ticks; ++frame) {
        // On frame 5 with 3 ticks, frames 6 to 8 are checked. Running past the last frame counts
        // as a change, as does a frame whose script was emptied, because its entry stays in the
        // map.
        if (frame > totalFrames() || scripts_.contains(frame)) {
            return false;
        }
        for (const Placement& placement : timeline_->placements) {
            // A child that comes or goes may run code, shown or not.
            const bool shown = presentOn(placement, frame);
            if (shown != presentOn(placement, frame - 1)) {
                return false;
            }
            if (shows && shown && poseOn(placement, frame) != poseOn(placement, frame - 1)) {
                return false;
            }
        }
    }
    return true;
}

void Clip::enter(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == frame_ || removed()) {
        return;
    }
    const Nesting nesting(stage().scriptDepth_);
    // Entering runs the new frame's script itself, so a later start() must not run it again.
    started_ = true;
    movedInTick_ = stage().tick_;
    // A frame that only holds what the last one showed, as the still end of a loop does, costs the screen nothing.
    if (placeChildren(std::exchange(frame_, frame))) {
        changed();
    }
    // Most frames of a loop have no script and no new child: there is nothing to set up or start.
    if (!scripts_.contains(frame) &&
        std::ranges::all_of(children_, [](const ClipPtr& child) { return child->setUpDone_ && child->started_; })) {
        return;
    }
    stage().uninterrupted([this, frame] {
        for (Clip* child : childList()) {
            child->setUp();
        }
        // A child's set-up may have sent this clip elsewhere.
        if (frame_ == frame) {
            // If it was sent on, the nested enter() has already dealt with the frame where it now
            // stands.
            runScriptThenStartChildren();
        }
    });
}

// A child present on both the old and the new frame stays the same clip, even across a gap: with
// spans 1 to 3 and 7 to 9, a jump from 3 to 8 keeps it. One that code took out comes back only
// after a frame without it.
bool Clip::placeChildren(int previousFrame) {
    bool changes = std::erase_if(children_, [this](const ClipPtr& child) {
                       return child->placement_ && !presentOn(*child->placement_, frame_);
                   }) > 0;
    for (const Placement& placement : timeline_->placements) {
        if (presentOn(placement, frame_) && !presentOn(placement, previousFrame)) {
            // Just above the timeline's children that lie behind it: below whatever code has added or raised.
            const auto behind = std::find_if(children_.rbegin(), children_.rend(), [&](const ClipPtr& child) {
                return child->placement_ && !child->raised_ && child->placement_ < &placement;
            });
            // With A and B from the timeline and X added by code, a placement after B goes in at
            // 2, under X. With nothing behind it, it goes in at 0.
            addChildAt(instantiate(placement), std::size_t(children_.rend() - behind));
            changes = true;
        }
    }
    for (const ClipPtr& child : children_) {
        if (child->takePose(frame_)) {
            child->changed();
        }
    }
    return changes;
}

// Place and fade are kept apart: a clip that code has moved still follows its keys in alpha. The
// result says whether either really changed.
bool Clip::takePose(int parentFrame) {
    if (!placement_) {
        return false;
    }
    const Pose& pose = poseOn(*placement_, parentFrame);
    const Pose before{matrix_, alpha_};
    if (!movedByCode_) {
        matrix_ = pose.matrix;
    }
    if (!fadedByCode_) {
        alpha_ = pose.alpha;
    }
    return Pose{matrix_, alpha_} != before;
}

void Clip::setUp() {
    // Marked before the work, so a set-up that leads back here does not run twice.
    if (std::exchange(setUpDone_, true)) {
        return;
    }
    // Children come first, so that the behaviour of this clip's class finds them ready. One of
    // them may have removed this clip, which is why removed() is asked afterwards.
    for (Clip* child : childList()) {
        child->setUp();
    }
    if (const ClassSetUp* behaviour = classes_ && !removed() ? classes_->setUpOf(className()) : nullptr) {
        stage().attempt([this, setUp = *behaviour] { setUp(*this); });
    }
}

void Clip::start() {
    if (!std::exchange(started_, true)) {
        runScriptThenStartChildren();
    }
}

void Clip::runScriptThenStartChildren() {
    if (const auto found = scripts_.find(frame_); found != scripts_.end() && found->second && !removed()) {
        // A copy runs, since the script may replace itself.
        stage().attempt(Script(found->second));
    }
    // Listed after the script has run, so children it added start too. Those that a jump in the
    // script already started are passed over by start().
    for (Clip* child : childList()) {
        child->start();
    }
}

} // namespace qm
