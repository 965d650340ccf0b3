#pragma once

#include "abuse/player/Outing.h"
#include "abuse/player/Walkthrough.h"

namespace qm::test {

/// Plays on purpose, from whatever state the game has been left in. It knows the way through the menus, and does those
/// deeds of a walkthrough that the level's record still lacks.
class Guide {
public:
    explicit Guide(Outing& outing) : outing_(outing) {}

    /// Into play in a packaged level, continuing its game if there is one. Throws `Finding` when there is no way.
    void enter(int level);
    /// To the title, likewise.
    void goToTitle();

    /// Plays on for about so many steps, and may stop in the middle of a deed.
    void advance(const Walkthrough& walkthrough, int steps);
    /// Plays on to the end screen. Throws `Finding` when it gets no further.
    void finish(const Walkthrough& first, const Walkthrough& other);

private:
    void travel(const std::string& goal, const std::function<bool()>& arrived, const Action& stepOn);
    void leaveLevel();
    bool tapFirstOf(std::initializer_list<std::string_view> paths);
    void clearTheWay();

    void doDeeds(const Walkthrough& walkthrough, bool enteringAfresh);
    bool goTo(const Walkthrough& walkthrough, const std::string& wanted);
    bool approach(const Walkthrough& walkthrough, const std::string& wanted);
    bool leaveScene();
    bool take(const Walkthrough::Step& step);
    bool playIfPossible(const std::string& line);
    bool select(int item);
    void await(const std::string& condition);
    std::string scene() const;
    bool playing() const;

    Outing& outing_;
    int lastStep_ = 0;
    std::map<std::string, int> timesTaken_; ///< By exit.
};

} // namespace qm::test
