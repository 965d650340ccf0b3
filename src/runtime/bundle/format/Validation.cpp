#include "runtime/bundle/format/Validation.h"

#include "runtime/bundle/BundleLimits.h"
#include "runtime/bundle/format/BadBundle.h"

namespace qm {
namespace {

constexpr double kLargestFont = 1000;
constexpr int kHeaviestFont = 1000;

template <typename T>
bool within(T value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest) {
    return value >= lowest && value <= highest;
}

bool indexes(int index, const auto& list) {
    return index >= 0 && index < std::ssize(list);
}

struct ContentCheck {
    const BundleContents& contents;

    void operator()(const PictureArt& art) const {
        require(indexes(art.picture, contents.pictures) && !art.box.empty(), "a picture is missing or has no size");
    }
    void operator()(const HitArea& area) const { require(area.outline.size() >= 3, "a tap area has no outline"); }
    void operator()(const LocalClip& clip) const {
        require(indexes(clip.timeline, contents.timelines), "a clip's timeline is missing");
    }
    void operator()(const ForeignClip& clip) const { require(!clip.className.empty(), "a clip has no class"); }
    void operator()(const TextArt& text) const {
        require(!text.box.empty() && std::max(text.box.width, text.box.height) <= kMaxPictureSide &&
                    within(text.size, 1, kLargestFont) && within(text.outlineWidth, 0, kLargestFont) &&
                    within(text.weight, 1, kHeaviestFont) && text.inputLength >= 0 &&
                    within(text.align, TextArt::Align::Start, TextArt::Align::End) &&
                    within(text.language.value_or(Language::English), Language::English, kLanguages.back().language),
                "a text's box or style is out of range");
    }
};

void checkFrames(const Placement& placement, int length) {
    int earliest = 1;
    for (const FrameSpan& span : placement.spans) {
        require(within(span.first, earliest, span.last) && span.last <= length, "a span of frames is out of order");
        earliest = span.last + 2;
    }
    require(within(placement.firstPoseFrame, 1, length) && within(std::ssize(placement.poses), 1, length),
            "a placement's poses do not fit its frames");
    for (const Pose& pose : placement.poses) {
        require(within(pose.alpha, 0, 1), "an alpha is out of range");
    }
}

void checkTimeline(const Timeline& timeline, const BundleContents& contents) {
    require(within(timeline.length, 1, kMaxFrames), "a timeline's length is out of range");
    require(!timeline.mask || timeline.mask->radius >= 0, "a mask's radius is negative");
    int earliest = 1;
    for (const FrameLabel& label : timeline.labels) {
        require(within(label.frame, earliest, timeline.length), "a label is out of order");
        earliest = label.frame;
    }
    for (const Placement& placement : timeline.placements) {
        checkFrames(placement, timeline.length);
        std::visit(ContentCheck{contents}, placement.content);
    }
}

/// What making a clip of each timeline would set off. A few lines can describe billions of clips, or no end of them.
class Census {
public:
    explicit Census(const std::vector<Timeline>& timelines) : timelines_(timelines), counted_(timelines.size()) {}

    struct Family {
        int generations = 0;
        std::size_t descendants = 0;
    };

    Family count(std::size_t index, int depth) {
        require(depth + counted_[index].generations <= kMaxClipDepth, "clips nest too deep, or in a circle");
        if (counted_[index].generations == 0) {
            Family family{1, timelines_[index].placements.size()};
            for (const Placement& placement : timelines_[index].placements) {
                if (const auto* clip = std::get_if<LocalClip>(&placement.content)) {
                    const Family child = count(static_cast<std::size_t>(clip->timeline), depth + 1);
                    family.generations = std::max(family.generations, child.generations + 1);
                    family.descendants += child.descendants;
                }
            }
            require(family.descendants <= kMaxDescendants, "a class is made of too many clips");
            counted_[index] = family;
        }
        return counted_[index];
    }

private:
    const std::vector<Timeline>& timelines_;
    std::vector<Family> counted_;
};

} // namespace

void validateTimelines(const BundleContents& contents) {
    for (const Timeline& timeline : contents.timelines) {
        checkTimeline(timeline, contents);
    }
    Census census(contents.timelines);
    for (std::size_t index = 0; index < contents.timelines.size(); ++index) {
        census.count(index, 0);
    }
}

} // namespace qm
