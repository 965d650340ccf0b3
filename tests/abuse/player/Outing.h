#pragma once

#include "abuse/player/Inspector.h"
#include "abuse/player/Site.h"
#include "support/TempFolder.h"

#include <fstream>

namespace qm::test {

/// Whose save an outing starts from.
enum class Player {
    Newcomer, ///< None: a fresh install.
    Seasoned, ///< Past every introduction, with the packaged levels open and no coins.
    Veteran,  ///< Rich, due the reward for updating, and one finish away from a treasure box.
    Champion, ///< The same with part two open, and a newer version on offer.
};

/// One home from its first launch on, played a line of the driver's language at a time and inspected after each.
/// Whatever goes wrong is thrown as a `Finding`. Only one may exist at a time, since games share their `CommonCode`.
class Outing {
public:
    /// Each line is in the file `script`, if there is one, before it is played: a crash leaves the way to it behind.
    Outing(Player player, std::uint64_t seed, const std::filesystem::path& script = {});

    /// Plays what an outing wrote. Its first line names the player and the seed: "# seasoned 17".
    static void replay(const std::string& script, const std::filesystem::path& copy = {});

    void play(const std::string& line);
    /// Taps, presses, moves or releases.
    void touch(std::string_view verb, Point at);
    /// The same on a clip. False, and no step, when no finger reaches it.
    bool touch(std::string_view verb, std::string_view path);
    bool tap(std::string_view path) { return touch("tap", path); }
    void wait(Millis time) { play("wait " + std::to_string(time.count())); }
    void note(std::string_view remark);

    Driver& driver() { return *driver_; }
    bool away() const { return away_; }
    int steps() const { return steps_; }
    /// The shell's label, and in a level its number and scene.
    const std::string& place() const { return place_; }
    const std::set<std::string>& placesSeen() const { return placesSeen_; }

private:
    void step(const std::string& line, const Action& action);

    Site site_;
    TempFolder home_;
    std::ofstream script_;
    std::optional<Driver> driver_;
    Inspector inspector_;
    bool away_ = false;
    int steps_ = 0;
    std::string place_;
    std::set<std::string> placesSeen_;
};

} // namespace qm::test
