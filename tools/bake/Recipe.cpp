#include "bake/Recipe.h"

#include "bake/SvgWriter.h"

#include <fmt/core.h>

namespace qm::bake {
namespace {

bool hasEffect(const Layer& layer) {
    return layer.crops || (layer.styled != nullptr && layer.styled->hasAny({"filter", "clip-path", "mask"}));
}

/// The grid on which a picture at rest lands on whole pixels of its class.
Matrix pixelGrid(const Matrix& toClass, double fineness) {
    const Matrix m = Matrix::scaling(kBakeScale, kBakeScale) * toClass;
    Matrix grid = Matrix::scaling(std::hypot(m.a, m.b) * fineness, std::hypot(m.c, m.d) * fineness);
    if (m.b == 0 && m.c == 0 && fineness == 1) {
        const auto fraction = [](double offset) { return offset - std::floor(offset + 1e-6); };
        grid.tx = fraction(m.a < 0 ? -m.tx : m.tx);
        grid.ty = fraction(m.d < 0 ? -m.ty : m.ty);
    }
    return grid;
}

/// Writes strokes in order, opening and closing the layers between them.
class Body {
public:
    /// Layers before `placedFrom` lend their styles only, and those before `origin` not their opacity.
    Body(SvgWriter& writer, std::size_t placedFrom, std::size_t origin)
        : writer_(writer), placedFrom_(placedFrom), origin_(origin) {}

    void add(const Stroke& stroke) {
        moveTo(stroke.nesting.layers());
        svg_ += stroke.bare ? writer_.element(*stroke.element, {"transform", "opacity", "visibility", "data-"})
                            : writer_.element(*stroke.element);
    }

    std::string finish() {
        moveTo({});
        return std::move(svg_);
    }

private:
    void moveTo(const Nesting::Layers& layers) {
        const auto shared = static_cast<std::size_t>(std::ranges::mismatch(open_, layers).in1 - open_.begin());
        for (; endTags_.size() > shared; endTags_.pop_back()) {
            svg_ += endTags_.back();
        }
        while (endTags_.size() < layers.size()) {
            open(*layers[endTags_.size()]);
        }
        open_ = layers;
    }

    void open(const Layer& layer) {
        const std::size_t depth = endTags_.size();
        std::string attributes = layer.styled != nullptr ? writer_.styling(*layer.styled) : "";
        if (depth >= placedFrom_) {
            attributes += transformAttribute(layer.pose.matrix);
        }
        if (depth >= origin_ && layer.pose.alpha != 1) {
            attributes += fmt::format(R"( opacity="{}")", layer.pose.alpha);
        }
        std::string& endTags = endTags_.emplace_back();
        if (!attributes.empty()) {
            svg_ += fmt::format("<g{}>", attributes);
            endTags = "</g>";
        }
        if (layer.viewport) {
            svg_ += fmt::format(R"(<svg width="{}" height="{}" overflow="{}">)", layer.viewport->width,
                                layer.viewport->height, layer.crops ? "hidden" : "visible");
            endTags = "</svg>" + endTags;
        }
    }

    SvgWriter& writer_;
    std::size_t placedFrom_;
    std::size_t origin_;
    Nesting::Layers open_;
    std::vector<std::string> endTags_;
    std::string svg_;
};

} // namespace

Recipe writeRecipe(const std::vector<Stroke>& strokes, double fineness, std::optional<Rect> crop, Sources& sources,
                   Problems& problems) {
    const Nesting& nesting = strokes.front().nesting;
    const std::size_t origin = nesting.origin();

    // Where a clip stands matters to its picture only below a filter or a mask, whose texture or edge must line up
    // with the other pieces'. So the transforms from there down are kept, and undone as a whole from outside.
    std::size_t placedFrom = 0;
    while (placedFrom < origin && !hasEffect(*nesting.layers()[placedFrom++])) {
    }
    const std::optional<Matrix> undo = nesting.poseAcross(placedFrom, origin).matrix.inverted();
    const Matrix grid = pixelGrid(nesting.poseAcross(0, origin).matrix, fineness);
    const std::optional<Matrix> fromPixels = grid.inverted();
    if (!undo || !fromPixels) {
        throw MarkupError("a transform squashes this flat; scale it with a key instead");
    }

    SvgWriter writer(sources, problems);
    Body body(writer, placedFrom, origin);
    for (const Stroke& stroke : strokes) {
        body.add(stroke);
    }
    const std::string drawing = fmt::format("<g{}>{}</g>", transformAttribute(grid * *undo), body.finish());
    return {writer.definitions() + drawing, crop ? std::optional(grid.map(*crop)) : std::nullopt, *fromPixels,
            strokes.front().element->location};
}

} // namespace qm::bake
