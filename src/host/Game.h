#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qm {

class Record;
class Stage;
struct Platform;

/// What a test may know of the running level.
struct LevelReport {
    int number = 0;
    std::string scene;
    bool locked = false;
    std::vector<int> items;         ///< Top slot first.
    int selected = 0;               ///< 0 while the item box is hidden.
    const Record* record = nullptr; ///< Its save record; valid until the next event.
};

/// What a test may know of the game.
struct GameReport {
    std::string screen;
    int coins = 0;
    int gems = 0;
    std::optional<LevelReport> level;
};

/// The game as its host (a window, or the driver) sees it. All else reaches it through the stage. It is made, and each
/// of its handlers is called, inside one event of the stage.
class Game {
public:
    virtual ~Game() = default;

    /// The app has come to the foreground.
    virtual void activate() = 0;

    /// The app has left the foreground, perhaps for good.
    virtual void deactivate() = 0;

    virtual void backKey() = 0;
    virtual GameReport report() const = 0;
};

/// Makes a game and runs its first frame. The platform and the stage outlive it.
using GameFactory = std::function<std::unique_ptr<Game>(Platform&, Stage&)>;

} // namespace qm
