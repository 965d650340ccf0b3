#pragma once

#include "abuse/player/Guide.h"
#include "platform/Random.h"

namespace qm::test {

/// Taps, drags, presses back, leaves and returns, loses the network, waits for hours and kills the app, and between
/// such bouts lets the guide take it somewhere new. The seed decides everything, and one seed always plays the same.
/// Of four seeds in a row one stays with the menus and the others each with a level.
class RandomPlayer {
public:
    /// `script` as for `Outing`.
    RandomPlayer(std::uint64_t seed, const std::filesystem::path& script);

    /// Takes about so many steps, and then finishes the level that it has abused. Throws `Finding`.
    void play(int steps);

    const Outing& outing() const { return outing_; }

private:
    void moveOn();
    void misbehave();
    void tapSomething();
    std::optional<Point> pointOnSomeClip();
    Point anyPoint();
    void drag();
    void goAway();
    void kill();
    void wait(Millis shortest, Millis longest);
    bool chance(double share) { return random_.unit() < share; }

    Random random_;
    int level_; ///< 0 for the menus.
    std::vector<const Walkthrough*> walkthroughs_;
    Outing outing_;
    Guide guide_{outing_};
    std::map<std::string, int> timesTouched_; ///< By place and name.
};

} // namespace qm::test
