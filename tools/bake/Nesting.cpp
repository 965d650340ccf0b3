/*
 * Folds the layers from the outermost inwards, so that poses multiply in order and the innermost
 * viewport or attribute wins, with the element's own attribute last.
 */
#include "bake/Nesting.h"

namespace qm::bake {

bool Nesting::sharesOriginWith(const Nesting& other) const {
    // Compares layer pointers, not contents: copies of a nesting share their layers, while equal
    // layers entered separately do not match.
    return origin_ == other.origin_ && (origin_ == 0 || layers_[origin_ - 1] == other.layers_[origin_ - 1]);
}

Pose Nesting::poseAcross(std::size_t first, std::size_t end) const {
    Pose pose;
    for (std::size_t index = first; index < end; ++index) {
        pose = {pose.matrix * layers_[index]->pose.matrix, pose.alpha * layers_[index]->pose.alpha};
    }
    return pose;
}

Size Nesting::viewport() const {
    Size size;
    for (const auto& layer : layers_) {
        size = layer->viewport.value_or(size);
    }
    return size;
}

std::string_view Nesting::inherited(const Element& element, std::string_view name, std::string_view otherwise) const {
    for (const auto& layer : layers_) {
        if (layer->styled != nullptr) {
            otherwise = layer->styled->get(name, otherwise);
        }
    }
    return element.get(name, otherwise);
}

} // namespace qm::bake
