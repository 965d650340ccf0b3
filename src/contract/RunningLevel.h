#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Clip;
class Record;

/// What an onlooker, such as the test driver, can tell of a level.
struct LevelStatus {
    bool locked = false;    ///< An animation holds the level's input.
    bool finishing = false; ///< A finished puzzle stays in view before the way on to its reward.
    std::vector<int> items; ///< Top slot first.
    int selected = 0;       ///< 0 while nothing is.
};

/// All that the shell may ask of the running level.
class RunningLevel {
public:
    virtual ~RunningLevel() = default;

    /// The screen or scene on show: "start", "inst", "main1", "zoom14", "cong" ...
    virtual std::string currentLabel() const = 0;
    /// Goes to "cong" or to a scene; does nothing for a label that the level lacks.
    virtual void goTo(std::string_view label) = 0;

    /// The game as it stands, never null, for the shell to store when the level is left or the app goes away.
    virtual std::shared_ptr<Record> record() const = 0;
    /// Starts a new, empty record and stores it through `LevelShell::storeData1`.
    virtual void clean() = 0;

    /// Stops sound, clock and navigation, and puts the pause screen away. May be called twice.
    virtual void removel() = 0;
    /// Undoes `removel` when the player is back: the clock, navigation and, unless the settings panel is open, the
    /// music. Clearing `CommonCode::pausevar` is the shell's part.
    virtual void resume() = 0;
    virtual bool settingsOpen() const = 0;
    /// The level is off the screen for good: nothing that it scheduled may act any more.
    virtual void removegame() = 0;

    /// Shows `CommonCode`'s coins and gems, and "∞" on the walkthrough badge.
    virtual void updatecoins() = 0;
    /// The end screen, with its holder `mccs` and its `next_btn`; null on any other screen.
    virtual Clip* mcGameCong() = 0;

    virtual LevelStatus status() const = 0;

    /// False on the screens where the clock does not run, which need no `removel` and no `resume`.
    bool inPlay() const {
        const std::string label = currentLabel();
        return label != "start" && label != "inst" && label != "cong" && label != "add";
    }
};

} // namespace qm
