#pragma once

#include "runtime/Stage.h"

#include <unordered_map>

namespace qm {

/// Every clip that shows, unnamed art included, in the order they are drawn.
std::vector<Clip*> showingClips(const Stage& stage);

/// The named clips that show and whose path is `tail` or ends in it, the topmost first.
std::vector<Clip*> clipsAt(const Stage& stage, std::string_view tail);

/// What a text says, or all the showing texts inside a clip, a line each.
std::string textIn(Clip& clip);

/// Finds where to touch a clip, by trying points on its art with the ordinary hit test. It remembers what it has
/// tried, so it is good only while the stage stays as it is.
class Finger {
public:
    explicit Finger(const Stage& stage) : stage_(stage) {}

    /// A point at which a tap reaches `clip`: if there is one, a point that none of its named children takes.
    std::optional<Point> reach(const Clip& clip);
    /// Whether taps reach `clip` all over some disc so many units across, and not just on a rim or through a gap.
    bool fitsOn(const Clip& clip, int across);

private:
    using Accepts = std::function<bool(const Clip& target)>;

    std::optional<Point> search(const std::vector<Rect>& boxes, const Accepts& accepts);
    std::optional<Point> searchGrid(const Rect& box, int step, const Accepts& accepts);
    const Clip& targetAt(int x, int y);

    const Stage& stage_;
    std::unordered_map<int, const Clip*> targets_;
};

} // namespace qm
