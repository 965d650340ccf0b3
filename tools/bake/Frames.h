#pragma once

#include "runtime/Timeline.h"

#include <limits>
#include <optional>
#include <string_view>

namespace qm::bake {

using Spans = std::vector<FrameSpan>;

/// The end of a span that lasts as long as its clip.
inline constexpr int kOpenEnd = std::numeric_limits<int>::max() - 1;

Spans intersection(const Spans& a, const Spans& b);

/// The frames of one clip, as its content names them. Throws a `MarkupError` on a frame that the clip lacks.
class Frames {
public:
    /// From `data-length`; without it the clip is as long as the last frame that gets mentioned.
    void fixLength(std::string_view length);

    /// From `data-labels`.
    void addLabels(std::string_view labels);

    /// A number or a label.
    int frame(std::string_view name);

    /// From `data-frames`.
    Spans spans(std::string_view list);

    int length() const { return length_; }
    const std::vector<FrameLabel>& labels() const { return labels_; }

private:
    std::optional<int> labelled(std::string_view name) const;
    int mention(int frame);

    int length_ = 1;
    bool fixed_ = false;
    std::vector<FrameLabel> labels_;
};

} // namespace qm::bake
