/*
 * Prepares a home for the chosen player, launches the game there and passes lines to the driver.
 * Each line, whichever public method it comes from, goes through `step`, which logs it, runs it,
 * has it inspected and then records the place reached. The log opens with a header that `replay`
 * can parse, so an outing can be repeated from its own file.
 */
#include "abuse/player/Outing.h"

#include "app/MakeGame.h"
#include "drive/Interpreter.h"
#include "platform/App.h"
#include "runtime/amf/Amf3.h"
#include "shell/LevelNumbers.h"
#include "shell/save/SaveFiles.h"
#include "support/Playthrough.h"

#include <fmt/format.h>

#include <sstream>

namespace qm::test {
namespace {

// In the order of `Player`: the constructor indexes it by the enum's value, and `replay` turns a
// found index back into one.
constexpr std::array<std::string_view, 4> kPlayerNames{"newcomer", "seasoned", "veteran", "champion"};

Record saveOf(Player player) {
    Record save = seasonedPlayer();
    if (player == Player::Seasoned) {
        return save;
    }
    // The packaged levels are left to do. Finishing one is the 40th or the 48th finish, each of which earns a box.
    const int last = player == Player::Veteran ? 45 : 50;
    const int first = player == Player::Veteran ? 7 : 4;
    Record completed;
    List open{1, 2, 3, last + 1};
    for (int level = first; level <= last; ++level) {
        completed.set(levelKey(level), true);
        open.emplace_back(level);
    }
    // Comes to 39 for levels 7 to 45, or 47 for 4 to 50. The size has to be read before the next
    // line moves the map away.
    save.set("G_count", static_cast<int>(completed.size()));
    save.set("completed", std::move(completed));
    save.set("arrWaitingRemove", std::move(open));
    save.set("IsUpdateClicked", true);
    save.set("tcoin", 450);
    save.set("totalGems", 30);
    return save;
}

std::string placeOf(const GameReport& game) {
    return game.level ? fmt::format("level {} {}", game.level->number, game.level->scene) : game.screen;
}

} // namespace

Outing::Outing(Player player, std::uint64_t seed, const std::filesystem::path& script)
    : site_(player == Player::Champion ? "99.0" : std::string(appDescriptor().version)), script_(script) {
    // The header goes first, since `replay` reads the player and the seed from it. The save is
    // written before the driver is made, so that it is there at the launch.
    note(fmt::format("{} {}", kPlayerNames.at(static_cast<std::size_t>(player)), seed));
    if (player != Player::Newcomer) {
        home_.write(std::filesystem::path("storage") / kMainSaveName, amf3::encode(saveOf(player)));
    }
    driver_.emplace(DriverOptions{.home = home_.path(), .seed = seed, .settings = site_.settings()}, makeGame);
}

void Outing::replay(const std::string& script, const std::filesystem::path& copy) {
    std::istringstream lines(script);
    std::string mark;
    std::string name;
    std::uint64_t seed = 0;
    lines >> mark >> name >> seed;
    const auto player = std::ranges::find(kPlayerNames, name);
    if (!lines || player == kPlayerNames.end()) {
        throw std::runtime_error("the script does not begin with a player and a seed");
    }
    Outing outing(static_cast<Player>(player - kPlayerNames.begin()), seed, copy);
    // The first pass gets what is left of the header line, which is empty and skipped like the
    // remarks.
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && !line.starts_with('#')) {
            outing.play(line);
        }
    }
}

void Outing::play(const std::string& line) {
    if (Point at; script_.is_open() && std::sscanf(line.c_str(), "%*s %lf %lf", &at.x, &at.y) == 2) {
        note(place_ + ": " + driver_->stage().pointer().targetAt(at).path());
    }
    // Set before the step, so the line that leaves already counts as no time watched, and the one
    // that returns counts in full.
    away_ = line == "away" || (away_ && line != "return" && !line.starts_with("restart"));
    step(line, [&] { Interpreter(*driver_, QUILLMARK_SOURCE_DIR "/tests/scripts").play(line, "step"); });
}

void Outing::touch(std::string_view verb, Point at) {
    play(fmt::format("{} {} {}", verb, at.x, at.y));
}

bool Outing::touch(std::string_view verb, std::string_view path) {
    const std::optional<Point> at = driver_->reach(path);
    if (at) {
        step(fmt::format("{} {}", verb, path),
             [&] { Interpreter(*driver_, {}).play(fmt::format("{} {} {}", verb, at->x, at->y), "step"); });
    }
    return at.has_value();
}

void Outing::note(std::string_view remark) {
    script_ << "# " << remark << '\n';
}

void Outing::step(const std::string& line, const Action& action) {
    // `endl` also flushes, without which a crash could take the line with it. With no script the
    // stream is not open and drops what is written.
    script_ << line << std::endl;
    ++steps_;
    const Millis before = driver_->stage().now();
    try {
        action();
    } catch (const DriveError& error) {
        throw Finding(error.what());
    }
    inspector_.inspect(*driver_, away_ ? Millis{0} : driver_->stage().now() - before);
    // Updated last, so that `play` can label a touch with the place in which it was made.
    place_ = placeOf(driver_->report());
    placesSeen_.insert(place_);
}

} // namespace qm::test
