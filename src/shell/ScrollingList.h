#pragma once

#include "runtime/Clip.h"
#include "runtime/Scroller.h"

namespace qm {

struct ListWindow {
    Scroller::Orientation orientation;
    double width = 0;
    double height = 0;
    bool stick = true; ///< Off: the list can be pulled past its ends, and springs back.
    double holdArea = 10;
};

/// Lets the player drag and throw `content` inside a window. The scroller lives as long as the content.
inline Scroller& makeScrollingList(Clip& content, const ListWindow& window) {
    Scroller& scroller = content.attach<Scroller>(content.stage());
    scroller.setContent(content);
    scroller.setOrientation(window.orientation);
    scroller.setDuration(0.8);
    scroller.setHoldArea(window.holdArea);
    scroller.setStickTouch(window.stick);
    scroller.setBoundWidth(window.width);
    scroller.setBoundHeight(window.height);
    scroller.follow(content);
    return scroller;
}

} // namespace qm
