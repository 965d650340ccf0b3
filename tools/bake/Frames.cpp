/*
 * Turns the numbers, labels and ranges written in a clip's attributes into checked frame numbers.
 * Each written number passes through `mention`, which enforces the limit and lets a clip without a
 * fixed length grow. Length and labels are shared by later lookups, so `fixLength` and `addLabels`
 * have to run before the lookups that depend on them.
 */
#include "bake/Frames.h"

#include "bake/Problems.h"
#include "bake/Values.h"
#include "runtime/bundle/BundleLimits.h"

#include <fmt/core.h>

namespace qm::bake {
namespace {

std::string labelName(std::string_view written) {
    return replaced(std::string(written), "_", " ");
}

} // namespace

// Both ends are inclusive, so 1-5 and 5-9 share the span 5-5. Sorted, separate spans in both
// inputs give sorted, separate spans out.
Spans intersection(const Spans& a, const Spans& b) {
    Spans common;
    for (const FrameSpan& one : a) {
        for (const FrameSpan& other : b) {
            const FrameSpan span{std::max(one.first, other.first), std::min(one.last, other.last)};
            if (span.first <= span.last) {
                common.push_back(span);
            }
        }
    }
    return common;
}

void Frames::fixLength(std::string_view length) {
    // Checked while `fixed_` is still false, so the limit here is `kMaxFrames` and not the initial
    // length of 1.
    mention(parseCount(length));
    fixed_ = true;
}

void Frames::addLabels(std::string_view labels) {
    for (const std::string_view label : split(labels)) {
        const std::vector<std::string_view> parts = split(label, ":");
        if (parts.size() != 2) {
            throw MarkupError(fmt::format("expected a label as name:frame, found \"{}\"", label));
        }
        if (labelled(parts[0])) {
            throw MarkupError(fmt::format("the label \"{}\" is given twice", parts[0]));
        }
        const int number = mention(parseCount(parts[1]));
        // Keeps the labels sorted by frame; labels on the same frame stay in the order written.
        labels_.insert(std::ranges::upper_bound(labels_, number, {}, &FrameLabel::frame),
                       {labelName(parts[0]), number});
    }
}

int Frames::frame(std::string_view name) {
    if (name.find_first_not_of("0123456789") == name.npos) {
        return mention(parseCount(name));
    }
    if (const std::optional<int> number = labelled(name)) {
        return *number;
    }
    throw MarkupError(fmt::format("the enclosing clip has no label \"{}\"", name));
}

Spans Frames::spans(std::string_view list) {
    Spans written;
    for (const std::string_view item : split(list, " \t\r\n,")) {
        // An item that is itself a label is not split, so a label may contain a dash. "-5" means 1
        // to 5, and "5-" runs to `kOpenEnd` without lengthening the clip to it.
        const std::size_t dash = labelled(item) ? item.npos : item.find('-');
        const std::string_view from = item.substr(0, dash);
        const std::string_view to = dash == item.npos ? item : item.substr(dash + 1);
        written.push_back({from.empty() ? 1 : frame(from), to.empty() ? kOpenEnd : frame(to)});
        if (written.back().first > written.back().last) {
            throw MarkupError(fmt::format("the range \"{}\" runs backwards", item));
        }
    }
    if (written.empty()) {
        throw MarkupError("data-frames names no frame");
    }
    std::ranges::sort(written, {}, &FrameSpan::first);
    Spans joined;
    for (const FrameSpan& span : written) {
        // Adjacent spans join too: 1-3 and 4-6 become 1-6. `kOpenEnd` is one below the largest
        // int, so adding 1 cannot overflow.
        if (!joined.empty() && span.first <= joined.back().last + 1) {
            joined.back().last = std::max(joined.back().last, span.last);
        } else {
            joined.push_back(span);
        }
    }
    return joined;
}

std::optional<int> Frames::labelled(std::string_view name) const {
    const auto found = std::ranges::find(labels_, labelName(name), &FrameLabel::name);
    return found == labels_.end() ? std::nullopt : std::optional(found->frame);
}

int Frames::mention(int frame) {
    const int last = fixed_ ? length_ : kMaxFrames;
    if (frame > last) {
        throw MarkupError(fmt::format("frame {} is beyond the clip's last, {}", frame, last));
    }
    length_ = std::max(length_, frame);
    return frame;
}

} // namespace qm::bake
