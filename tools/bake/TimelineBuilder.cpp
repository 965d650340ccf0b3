/*
 * Turns art and other children, given in order, into the placements of one clip. draw() only
 * collects strokes into a pending run, which becomes one recipe and one placement when a stroke
 * with an unlike setting, a placed child or finish() ends it. Whatever adds a placement has to end
 * the run first if their stacking order matters.
 */
#include "bake/TimelineBuilder.h"

#include <fmt/core.h>

namespace qm::bake {
namespace {

bool canSharePicture(const Setting& a, const Setting& b) {
    return a.nesting.sharesOriginWith(b.nesting) && a.spans == b.spans && a.hidden == b.hidden &&
           a.takesInput == b.takesInput;
}

} // namespace

void TimelineBuilder::draw(const Element& element, const Setting& setting, bool bare) {
    // Fineness, crop and motion are not compared: the run takes them from its first stroke.
    if (run_.empty() || !canSharePicture(runSetting_, setting)) {
        endRun();
        runSetting_ = setting;
    }
    run_.push_back({&element, setting.nesting, bare});
}

void TimelineBuilder::place(Placement placement, const Setting& setting) {
    for (const Placement& other : placements_) {
        if (!placement.name.empty() && other.name == placement.name) {
            // A name may be used again on other frames. Frames 1 to 10 and 8 to 20 clash, and the
            // message names frame 8.
            if (const Spans common = intersection(other.spans, setting.spans); !common.empty()) {
                throw MarkupError(fmt::format("two clips are named \"{}\" on frame {}", other.name, common[0].first));
            }
        }
    }
    // A clip's own tap area and its art answer alike, so their order does not matter.
    if (!std::holds_alternative<HitArea>(placement.content)) {
        endRun();
    }
    append(std::move(placement), setting, setting.motion * Motion{{setting.nesting.poseSinceOrigin()}});
}

void TimelineBuilder::append(Placement placement, const Setting& setting, const Motion& motion) {
    // A shared drawing may have parts for frames on which this use of it is absent.
    if (setting.spans.empty()) {
        return;
    }
    // Spans of 3 to 5 and 9 to 12 ask for the motion from 3 to 12, the gap included.
    Motion needed = motion.within({setting.spans.front().first, setting.spans.back().last});
    placement.poses = std::move(needed.poses);
    placement.firstPoseFrame = needed.firstFrame;
    placement.spans = setting.spans;
    placement.hidden = setting.hidden;
    placement.takesInput = setting.takesInput;
    placements_.push_back(std::move(placement));
}

void TimelineBuilder::endRun() {
    if (run_.empty()) {
        return;
    }
    problems_.guard(run_.front().element->location, [&] {
        recipes_.push_back(writeRecipe(run_, runSetting_.fineness, runSetting_.crop, sources_, problems_));
        append({.content = PictureArt{static_cast<int>(recipes_.size()) - 1}}, runSetting_, runSetting_.motion);
    });
    // Cleared outside the guard, so a run that fails is dropped and does not leak into the next.
    run_.clear();
}

Timeline TimelineBuilder::finish(Timeline timeline) {
    endRun();
    timeline.length = frames_.length();
    timeline.labels = frames_.labels();
    timeline.placements = std::move(placements_);
    for (Placement& placement : timeline.placements) {
        // Spans may have been left open until now: with 10 frames, one open from 4 becomes 4 to
        // 10.
        placement.spans = intersection(placement.spans, {{1, timeline.length}});
    }
    return timeline;
}

} // namespace qm::bake
