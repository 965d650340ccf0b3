#pragma once

#include "runtime/Clip.h"
#include "runtime/Signal.h"
#include "screens/map/Chapters.h"
#include "screens/map/Unlocks.h"

namespace qm {

class Library;
class Scroller;

/// One build of the map's three views, of which one shows at a time. It draws and reports taps, and decides nothing.
class MapViews {
public:
    /// Fills the holders of `map`, which stands on its frame of views. Nothing shows yet.
    MapViews(Clip& map, const Library& classes);

    /// The town with its ten chapters. `current` is marked; 0 marks none.
    void showChapterMap(const Unlocks& unlocks, int current);
    /// The levels of one chapter.
    void showLevelsPanel(const Unlocks& unlocks, const Chapter& chapter);
    /// The levels of part two, under their blockers when it is `closed`.
    void showStrip(const Unlocks& unlocks, bool closed);

    /// Shows the tutorial's overlays and skip buttons, which point the way in place of the buttons' own hands.
    void setTutorial(bool running);

    bool showsLevelsPanel() const { return LevelPanel.visible(); }
    /// Whether the last gesture dragged the strip.
    bool stripDragged() const;
    Clip& strip() const { return gallery_items2; }
    const Scroller& stripScroller() const { return _scroller; }

    Signal<int> levelTapped;
    Signal<const Chapter&> chapterTapped;
    Signal<> blockerTapped;
    Signal<> controlRoomTapped;
    Signal<> skipTapped;

private:
    void wire();
    /// What lies on the strip moves with the finger, so a drag that begins on it also ends on it. That is no tap.
    void reportStripTap(const char* name, Signal<>& tapped);
    /// Marks the finished chapters and the current one.
    void checkFinal(const Unlocks& unlocks, int current);
    /// Points at the chapter `current` alone, and at none in the tutorial or once part two is open.
    void handfun(const Unlocks& unlocks, int current);
    /// Draws the buttons of these levels as locked, open or done.
    void levelCheck_fun(const Unlocks& unlocks, int first, int last);
    /// Lays the fog over the strip, or lifts it.
    void McUnlock(bool closed);
    void showOnly(const Clip& view);
    Clip& levelButton(int level) const;
    Clip& chapterButton(const Chapter& chapter) const;

    Clip& gallery_items1; ///< The chapter map.
    Clip& LevelPanel;
    Clip& gallery_items2; ///< The strip.
    Scroller& _scroller;
    bool tutorial_ = false;
};

} // namespace qm
