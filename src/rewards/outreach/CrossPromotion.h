#pragma once

namespace qm {

class Clip;
class Library;
class Scroller;
class LinkConfirm;
class Sound;
struct Settings;

/// The places that advertise the maker's other games. Each button asks before it opens its link, and all that is set
/// up here ends with the clip it was set up on.
class CrossPromotion {
public:
    CrossPromotion(const Library& classes, const Settings& settings, Sound& sound, LinkConfirm& confirm)
        : classes_(classes), settings_(settings), sound_(sound), confirm_(confirm) {}

    void startCarousel(Clip& moreGames);
    /// Puts four games and the way to all the others on a level's end screen.
    void fillCompletionStrip(Clip& mccs);
    /// The cards on the map's strip of part two, which `scroller` drags.
    void wireMapStrip(Clip& strip, const Scroller& scroller, int currentLevel);

private:
    void askForStoreSearch();

    const Library& classes_;
    const Settings& settings_;
    Sound& sound_;
    LinkConfirm& confirm_;
};

} // namespace qm
