#pragma once

#include "bake/Motion.h"
#include "bake/Recipe.h"

namespace qm::bake {

/// What an element takes over from all that lies between it and its clip.
struct Setting {
    Nesting nesting;
    Motion motion; ///< Of the nesting's origin, in the clip.
    Spans spans{{1, kOpenEnd}};
    double fineness = 1;
    std::optional<Rect> crop;
    bool hidden = false;
    bool takesInput = true;
};

/// Gathers one clip's children in order, and joins each run of art into one picture.
class TimelineBuilder {
public:
    /// Until they are rendered, a `PictureArt` holds an index into `recipes`.
    TimelineBuilder(Sources& sources, std::vector<Recipe>& recipes, Problems& problems)
        : sources_(sources), recipes_(recipes), problems_(problems) {}

    Frames& frames() { return frames_; }

    void draw(const Element& element, const Setting& setting, bool bare);

    /// Fills in where and when from `setting`. Throws a `MarkupError` when the name is taken on one of its frames.
    void place(Placement placement, const Setting& setting);

    /// Adds the frames and the children to `timeline`.
    Timeline finish(Timeline timeline);

private:
    void append(Placement placement, const Setting& setting, const Motion& motion);
    void endRun();

    Sources& sources_;
    std::vector<Recipe>& recipes_;
    Problems& problems_;
    Frames frames_;
    std::vector<Placement> placements_;
    std::vector<Stroke> run_;
    Setting runSetting_;
};

} // namespace qm::bake
