#pragma once

#include "bake/Element.h"
#include "bake/Values.h"
#include "runtime/Timeline.h"

#include <memory>

namespace qm::bake {

/// One step from a class's root towards a drawing: a group, a `use`, or the viewport of a symbol.
struct Layer {
    const Element* styled = nullptr; ///< The container whose attributes apply from here down.
    Pose pose;
    std::optional<Size> viewport; ///< What percentages are of from here down.
    bool crops = false;           ///< Nothing shows outside the viewport.
};

/// All the layers around an element, and the one among them in whose coordinates its picture is baked.
class Nesting {
public:
    using Layers = std::vector<std::shared_ptr<const Layer>>;

    void enter(const Layer& layer) { layers_.push_back(std::make_shared<const Layer>(layer)); }

    /// From here on pictures are baked in the coordinates of the innermost layer, which moves at run time.
    void moveOriginHere() { origin_ = layers_.size(); }

    const Layers& layers() const { return layers_; }

    /// How many layers lie outside the picture's coordinates.
    std::size_t origin() const { return origin_; }
    bool sharesOriginWith(const Nesting& other) const;

    /// The layers from `first` up to but not including `end`, as one.
    Pose poseAcross(std::size_t first, std::size_t end) const;
    Pose poseSinceOrigin() const { return poseAcross(origin_, layers_.size()); }

    Size viewport() const;

    /// The value of an inherited attribute at `element`.
    std::string_view inherited(const Element& element, std::string_view name, std::string_view otherwise) const;

private:
    Layers layers_;
    std::size_t origin_ = 0;
};

} // namespace qm::bake
