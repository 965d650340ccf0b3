/*
 * Paints one frame of a bundle's first timeline into a bitmap and encodes it as a PNG. drawStill()
 * maps the wanted box onto the bitmap; a Sketcher then walks the placements in order, later ones
 * over earlier ones, and recurses into nested clips. Each level draws in the cairo state its
 * parent has set up, so a pose or a mask holds for everything below it until the parent restores
 * that state.
 */
#include "bake/Still.h"

#include "bake/Motion.h"
#include "bake/Pixels.h"
#include "bake/Values.h"
#include "runtime/draw/Decode.h"
#include "runtime/draw/TextLayout.h"

namespace qm::bake {
namespace {

constexpr std::uint32_t kHitTint = 0xff2fa0;
constexpr std::uint32_t kBoxTint = 0x30e0ff;

// A label wins over a number, and underscores in the name stand for spaces. A number past the end
// gives the last frame: "40" on a timeline of 24 frames is 24.
int frameOf(const Timeline& timeline, const std::string& name) {
    const auto label = std::ranges::find(timeline.labels, replaced(name, "_", " "), &FrameLabel::name);
    return label != timeline.labels.end() ? label->frame : std::min(parseCount(name), timeline.length);
}

class Sketcher {
public:
    Sketcher(cairo_t* cairo, const BundleContents& contents, const StillOptions& options)
        : cairo_(cairo), contents_(contents), options_(options) {}

    void paint(const Timeline& timeline, int frame) const {
        // The clip is not undone here. For a nested clip, the restore or group pop around its
        // placement ends it.
        if (timeline.mask) {
            clip(*timeline.mask);
        }
        for (const Placement& child : timeline.placements) {
            const bool shown = !child.hidden || options_.clipFrames.contains(child.name);
            // cairo goes into an error state for good when given a matrix without an inverse, so
            // such a placement is skipped before its pose is applied.
            const Pose pose = Motion{child.poses, child.firstPoseFrame}.at(frame);
            if (!shown || intersection(child.spans, {{frame, frame}}).empty() || !pose.matrix.inverted()) {
                continue;
            }
            // A group fades the finished content as a whole; fading piece by piece would let
            // overlapping parts show through each other. Pushing a group also saves the state, and
            // popping restores it, so both branches undo the pose.
            const bool faded = pose.alpha < 1;
            (faded ? cairo_push_group : cairo_save)(cairo_);
            transform(cairo_, pose.matrix);
            std::visit([&](const auto& content) { paint(content, child, frame); }, child.content);
            (faded ? cairo_pop_group_to_source : cairo_restore)(cairo_);
            if (faded) {
                cairo_paint_with_alpha(cairo_, pose.alpha);
            }
        }
    }

private:
    void paint(const LocalClip& clip, const Placement& child, int parentFrame) const {
        const Timeline& timeline = contents_.timelines[static_cast<std::size_t>(clip.timeline)];
        if (const auto chosen = options_.clipFrames.find(child.name); chosen != options_.clipFrames.end()) {
            paint(timeline, frameOf(timeline, chosen->second));
        } else if (!timeline.hidden) {
            // A playing clip starts at its frame 1 when its first span begins, and loops. Placed
            // from frame 5 with a length of 10, it shows (17 - 5) % 10 + 1 = 3 at parent frame 17.
            paint(timeline, timeline.plays ? (parentFrame - child.spans.front().first) % timeline.length + 1 : 1);
        }
    }

    void paint(const PictureArt& art, const Placement&, int) const {
        paint(decode(contents_.pictures[static_cast<std::size_t>(art.picture)]), art.box);
    }

    void paint(const HitArea& area, const Placement&, int) const {
        if (options_.hits) {
            for (const Point corner : area.outline) {
                cairo_line_to(cairo_, corner.x, corner.y);
            }
            cairo_close_path(cairo_);
            setColour(cairo_, kHitTint, 0.3);
            // Keeps the path, which outline() then strokes and clears.
            cairo_fill_preserve(cairo_);
            outline(kHitTint);
        }
    }

    void paint(const ForeignClip&, const Placement&, int) const { markBox(Rect{}.grown(20)); }

    void paint(const TextArt& text, const Placement&, int) const {
        markBox(text.box);
        const TextLayout layout(text.english, text.language.value_or(Language::English), text);
        // Laid out at the still's own scale so that the letters stay sharp, then fitted to the ink
        // box in the timeline's units.
        paint(layout.bitmap({options_.scale, options_.scale}), layout.ink());
    }

    void paint(const Bitmap& bitmap, const Rect& box) const {
        if (bitmap && !box.empty()) {
            // Shrinks or stretches the pixels to fill the box: 200 pixels across a box 100 wide
            // are scaled by 0.5.
            transform(cairo_, {box.width / bitmap.width(), 0, 0, box.height / bitmap.height(), box.x, box.y});
            cairo_set_source_surface(cairo_, bitmap.get(), 0, 0);
            cairo_paint(cairo_);
        }
    }

    void clip(const Mask& mask) const {
        // The centres of the four corner arcs. They run from bottom right by way of bottom left
        // and top left to top right, a quarter turn each, and cairo joins them with the straight
        // edges.
        const Rect centres = mask.box.grown(-mask.radius);
        double angle = 0;
        for (const Point centre : {Point{centres.right(), centres.bottom()}, Point{centres.x, centres.bottom()},
                                   Point{centres.x, centres.y}, Point{centres.right(), centres.y}}) {
            cairo_arc(cairo_, centre.x, centre.y, mask.radius, angle, angle + M_PI_2);
            angle += M_PI_2;
        }
        cairo_clip(cairo_);
    }

    void markBox(const Rect& box) const {
        if (options_.hits) {
            cairo_rectangle(cairo_, box.x, box.y, box.width, box.height);
            outline(kBoxTint);
        }
    }

    void outline(std::uint32_t colour) const {
        setColour(cairo_, colour);
        cairo_set_line_width(cairo_, 0.5);
        cairo_stroke(cairo_);
    }

    cairo_t* cairo_;
    const BundleContents& contents_;
    const StillOptions& options_;
};

} // namespace

std::string drawStill(const BundleContents& contents, const Rect& box, const StillOptions& options) {
    const Bitmap still = blankBitmap(box.width * options.scale, box.height * options.scale);
    const Context cairo = still.context();
    if (options.background) {
        setColour(cairo.get(), *options.background);
        cairo_paint(cairo.get());
    }
    // cairo applies the transform added last to the points first, so points are shifted, then
    // scaled. With box.x = -50 and a scale of 2, x = -50 lands on pixel 0 and x = 0 on pixel 100.
    cairo_scale(cairo.get(), options.scale, options.scale);
    cairo_translate(cairo.get(), -box.x, -box.y);
    Sketcher(cairo.get(), contents, options)
        .paint(contents.timelines.front(), frameOf(contents.timelines.front(), options.frame));
    return encodePng(still);
}

} // namespace qm::bake
