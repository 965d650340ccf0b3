#include "bake/Still.h"

#include "bake/Motion.h"
#include "bake/Values.h"

#include <pango/pangocairo.h>

namespace qm::bake {
namespace {

constexpr std::uint32_t kHitTint = 0xff2fa0;
constexpr std::uint32_t kBoxTint = 0x30e0ff;
constexpr double kSmallestText = 6;

int frameOf(const Timeline& timeline, const std::string& name) {
    const auto label = std::ranges::find(timeline.labels, replaced(name, "_", " "), &FrameLabel::name);
    return label != timeline.labels.end() ? label->frame : std::min(parseCount(name), timeline.length);
}

class Painter {
public:
    Painter(cairo_t* cairo, const BundleContents& contents, const StillOptions& options)
        : cairo_(cairo), contents_(contents), options_(options) {}

    void setColour(std::uint32_t rgb, double alpha = 1) const {
        cairo_set_source_rgba(cairo_, (rgb >> 16) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha);
    }

    void paint(const Timeline& timeline, int frame) const {
        if (timeline.mask) {
            clip(*timeline.mask);
        }
        for (const Placement& child : timeline.placements) {
            const bool shown = !child.hidden || options_.clipFrames.contains(child.name);
            const Pose pose = Motion{child.poses, child.firstPoseFrame}.at(frame);
            if (!shown || intersection(child.spans, {{frame, frame}}).empty() || !pose.matrix.inverted()) {
                continue;
            }
            const Matrix& m = pose.matrix;
            const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
            const bool faded = pose.alpha < 1;
            (faded ? cairo_push_group : cairo_save)(cairo_);
            cairo_transform(cairo_, &matrix);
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
            paint(timeline, timeline.plays ? (parentFrame - child.spans.front().first) % timeline.length + 1 : 1);
        }
    }

    void paint(const PictureArt& art, const Placement&, int) const {
        const Surface picture(contents_.pictures[static_cast<std::size_t>(art.picture)]);
        cairo_translate(cairo_, art.box.x, art.box.y);
        cairo_scale(cairo_, art.box.width / picture.width(), art.box.height / picture.height());
        cairo_set_source_surface(cairo_, picture.get(), 0, 0);
        cairo_paint(cairo_);
    }

    void paint(const HitArea& area, const Placement&, int) const {
        if (options_.hits) {
            for (const Point corner : area.outline) {
                cairo_line_to(cairo_, corner.x, corner.y);
            }
            cairo_close_path(cairo_);
            setColour(kHitTint, 0.3);
            cairo_fill_preserve(cairo_);
            outline(kHitTint);
        }
    }

    void paint(const ForeignClip&, const Placement&, int) const { markBox(Rect{}.grown(20)); }

    void paint(const TextArt& text, const Placement&, int) const {
        markBox(text.box);
        const Owned<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(cairo_));
        const Owned<PangoFontDescription, pango_font_description_free> font(
            pango_font_description_from_string(text.italic ? "Noto Serif, Italic" : "Noto Serif,"));
        pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(text.weight));
        pango_layout_set_text(layout.get(), text.english.c_str(), -1);
        pango_layout_set_width(layout.get(), pango_units_from_double(text.box.width));
        pango_layout_set_alignment(layout.get(), static_cast<PangoAlignment>(text.align));
        int width = 0;
        int height = 0;
        for (double size = text.size; size > kSmallestText; size -= 0.5) {
            pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
            pango_layout_set_font_description(layout.get(), font.get());
            pango_layout_get_pixel_size(layout.get(), &width, &height);
            const bool oneLine = pango_layout_get_line_count(layout.get()) == 1;
            if (width <= text.box.width + 1 && (oneLine ? size : height) <= text.box.height) {
                break;
            }
        }
        cairo_move_to(cairo_, text.box.x, text.box.y + (text.top ? 0 : (text.box.height - height) / 2));
        pango_cairo_layout_path(cairo_, layout.get());
        setColour(text.outlineColour);
        cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cairo_, text.outlineWidth);
        cairo_stroke_preserve(cairo_);
        setColour(text.colour);
        cairo_fill(cairo_);
    }

    void clip(const Mask& mask) const {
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
        setColour(colour);
        cairo_set_line_width(cairo_, 0.5);
        cairo_stroke(cairo_);
    }

    cairo_t* cairo_;
    const BundleContents& contents_;
    const StillOptions& options_;
};

} // namespace

Surface drawStill(const BundleContents& contents, const Rect& box, const StillOptions& options) {
    const Surface surface(static_cast<int>(std::ceil(box.width * options.scale)),
                          static_cast<int>(std::ceil(box.height * options.scale)));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    const Painter painter(cairo.get(), contents, options);
    if (options.background) {
        painter.setColour(*options.background);
        cairo_paint(cairo.get());
    }
    cairo_scale(cairo.get(), options.scale, options.scale);
    cairo_translate(cairo.get(), -box.x, -box.y);
    painter.paint(contents.timelines.front(), frameOf(contents.timelines.front(), options.frame));
    cairo_surface_flush(surface.get());
    return surface;
}

} // namespace qm::bake
