/*
 * Looks up showing clips by the end of their path, and finds points that the stage's own hit test
 * gives to a clip. `Finger::reach` collects the boxes of the clip's art, cut to what the clips
 * above let through; `search` then tries their middles and after that ever finer grids. Tests at
 * whole coordinates go through `targetAt`, which remembers the answers for later searches by the
 * same `Finger`.
 */
#include "drive/Finger.h"

#include <array>

namespace qm {
namespace {

/// Grids start this coarse and are halved until one would put more than `kMostPoints` on a piece of art.
constexpr int kCoarsestStep = 64;
constexpr double kMostPoints = 2000;
constexpr int kFinestStep = 2;

// A hidden clip takes its children with it. A parent always comes before its children, and
// `clipsOf` relies on that.
void collectShowing(Clip& clip, std::vector<Clip*>& clips) {
    if (clip.visible()) {
        clips.push_back(&clip);
        for (const ClipPtr& child : clip.children()) {
            collectShowing(*child, clips);
        }
    }
}

/// The boxes of the art in a clip, as far as `window` shows them.
struct Art {
    // Reached from the clip through unnamed children only, or the clip's own box when it has no
    // children.
    std::vector<Rect> own;
    std::vector<Rect> ofNamedChildren;

    // Only clips without children give a box, cut to every box above it. Below a named child
    // `isOwn` stays false all the way down, also for unnamed art.
    void collect(const Clip& clip, const Rect& window, bool isOwn) {
        const Rect box = clip.stageBounds().intersected(window);
        if (!clip.visible() || !clip.takesInput() || box.empty()) {
            return;
        }
        if (clip.children().empty()) {
            (isOwn ? own : ofNamedChildren).push_back(box);
        }
        for (const ClipPtr& child : clip.children()) {
            collect(*child, box, isOwn && child->name().empty());
        }
    }
};

/// The part of the stage in which the clips above `clip` let it be touched.
Rect windowOf(const Clip& clip) {
    // The empty box returned below makes `collect` drop everything, so that `reach` finds no
    // point.
    Rect window = kStageBox;
    for (const Clip* above = clip.parent(); above; above = above->parent()) {
        if (!above->takesInput()) {
            return {};
        }
        if (above->mask()) {
            window = window.intersected(above->stageMatrix().map(above->mask()->box));
        }
    }
    return window;
}

} // namespace

std::vector<Clip*> showingClips(const Stage& stage) {
    std::vector<Clip*> clips;
    collectShowing(stage.root(), clips);
    return clips;
}

std::vector<Clip*> clipsAt(const Stage& stage, std::string_view tail) {
    // The dots make whole names match: `play` fits `menu.play` but not `menu.replay`. The one put
    // before the path lets a tail that is the full path match as well.
    const std::string dotted = '.' + std::string(tail);
    std::vector<Clip*> clips = showingClips(stage);
    std::erase_if(clips, [&](const Clip* clip) {
        return clip->name().empty() || !tail.ends_with(clip->name()) || !('.' + clip->path()).ends_with(dotted);
    });
    std::ranges::reverse(clips);
    return clips;
}

std::string textIn(Clip& clip) {
    std::vector<Clip*> clips;
    collectShowing(clip, clips);
    std::string lines;
    for (const Clip* inner : clips) {
        if (inner->textField()) {
            lines += (lines.empty() ? "" : "\n") + inner->text();
        }
    }
    return lines;
}

std::optional<Point> Finger::reach(const Clip& clip) {
    Art art;
    art.collect(clip, windowOf(clip), true);
    // A button takes the taps on its parts, so touching a part is touching the button.
    const auto itself = [&](const Clip& target) {
        return &target == &clip || (target.isButton() && target.contains(clip));
    };
    if (const std::optional<Point> point = search(art.own, itself)) {
        return point;
    }
    // Second choice, over the art of the named children: here a hit on anything inside the clip
    // counts too.
    return search(art.ofNamedChildren, [&](const Clip& target) { return itself(target) || clip.contains(target); });
}

bool Finger::fitsOn(const Clip& clip, int across) {
    const auto reaches = [&](int x, int y) {
        // Must come before `targetAt`, whose keys are distinct only on the stage: column -1 of row
        // 5 would share its key with the last column of row 4.
        if (!kStageBox.contains({static_cast<double>(x), static_cast<double>(y)})) {
            return false;
        }
        const Clip& target = targetAt(x, y);
        return &target == &clip || clip.contains(target) || (target.isButton() && target.contains(clip));
    };
    // The centres lie on a grid, so the disc is allowed one step of slack.
    const int radius = across / 2 - kFinestStep;
    // Close to the cosine of 45 degrees: 44 across gives a radius of 20 and a slant of 14, which
    // puts the slanting probes 19.8 from the centre.
    const int slant = radius * 7 / 10;
    const std::array<std::pair<int, int>, 9> probes{{{0, 0},
                                                     {-radius, 0},
                                                     {radius, 0},
                                                     {0, -radius},
                                                     {0, radius},
                                                     {-slant, -slant},
                                                     {slant, -slant},
                                                     {-slant, slant},
                                                     {slant, slant}}};
    const Rect box = clip.stageBounds().intersected(kStageBox);
    // The centres keep a radius away from the edges of the box, so a clip much smaller than the
    // disc has none to try and does not fit.
    for (int y = static_cast<int>(box.y) + radius; y <= box.bottom() - radius; y += kFinestStep) {
        for (int x = static_cast<int>(box.x) + radius; x <= box.right() - radius; x += kFinestStep) {
            if (std::ranges::all_of(probes, [&](auto probe) { return reaches(x + probe.first, y + probe.second); })) {
                return true;
            }
        }
    }
    return false;
}

std::optional<Point> Finger::search(const std::vector<Rect>& boxes, const Accepts& accepts) {
    Rect whole;
    for (const Rect& box : boxes) {
        whole = whole.united(box);
    }
    // This point may lie in a gap between the boxes, so it has to pass the hit test like any
    // other.
    if (!whole.empty() && accepts(stage_.pointer().targetAt(whole.centre()))) {
        return whole.centre();
    }
    for (const Rect& box : boxes) {
        if (accepts(stage_.pointer().targetAt(box.centre()))) {
            return box.centre();
        }
    }
    // Each step goes over all the boxes before it is halved, so a wide opening in any of them is
    // found with few tests.
    for (int step = kCoarsestStep; step >= kFinestStep; step /= 2) {
        for (const Rect& box : boxes) {
            // Bounds the number of grid points. A box of 400 by 300 has 120000 square units: step
            // 8 allows 128000 and is tried, step 4 allows 32000 and is not.
            const bool affordable = box.width * box.height <= kMostPoints * step * step;
            if (const std::optional<Point> point = affordable ? searchGrid(box, step, accepts) : std::nullopt) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::optional<Point> Finger::searchGrid(const Rect& box, int step, const Accepts& accepts) {
    // The grid is the stage's and not the box's, so that clips that lie over each other share their hit tests.
    const auto firstLine = [step](double edge) { return static_cast<int>(std::ceil(edge / step)) * step; };
    const auto offCentre = [centre = box.centre()](Point p) { return std::hypot(p.x - centre.x, p.y - centre.y); };
    std::optional<Point> best;
    // Starts on the first multiple of the step at or past the edge: an edge at 70 with a step of
    // 64 gives 128.
    for (int y = firstLine(box.y); y < box.bottom(); y += step) {
        for (int x = firstLine(box.x); x < box.right(); x += step) {
            const Point point{static_cast<double>(x), static_cast<double>(y)};
            // The distance is compared first, which spares the hit test for points that could not
            // win. What remains is the accepted point nearest the middle of the box.
            if ((!best || offCentre(point) < offCentre(*best)) && accepts(targetAt(x, y))) {
                best = point;
            }
        }
    }
    return best;
}

const Clip& Finger::targetAt(int x, int y) {
    // A new entry starts as null, which stands for a point not tested yet.
    const Clip*& target = targets_[y * static_cast<int>(kStageWidth) + x];
    if (!target) {
        target = &stage_.pointer().targetAt({static_cast<double>(x), static_cast<double>(y)});
    }
    return *target;
}

} // namespace qm
