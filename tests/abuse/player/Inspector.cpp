#include "abuse/player/Inspector.h"

#include "drive/Finger.h"
#include "engine/rules/Navigation.h"
#include "platform/system/DiskFiles.h"
#include "runtime/amf/Amf3.h"
#include "shell/LevelNumbers.h"
#include "shell/save/SaveFiles.h"

#include <ranges>

namespace qm::test {
namespace {

/// Far longer than the start-up, which is the longest that the game makes anyone wait.
constexpr std::chrono::seconds kForGood{30};

/// Trying only their middles is much the quicker, and nearly always finds one.
bool anyButtonInReach(const Stage& stage, bool onlyMiddles) {
    Finger finger(stage);
    const std::vector<Clip*> clips = showingClips(stage);
    return std::ranges::any_of(clips | std::views::reverse, [&](const Clip* clip) {
        return clip->handCursor() &&
               (onlyMiddles ? clip->contains(stage.pointer().targetAt(clip->stageBounds().centre()))
                            : finger.reach(*clip).has_value());
    });
}

/// Why the player can only wait, if that is so.
std::optional<std::string> hindrance(const Driver& driver, const GameReport& game, bool atAGlance) {
    if (game.level && game.level->locked) {
        return "the level's input is locked";
    }
    if (driver.stage().frameRate() == 0 && clipsAt(driver.stage(), "advert").empty()) {
        return "the frames stand still";
    }
    // A news page that fails to load is left by the back key alone.
    if (game.screen == "news") {
        return std::nullopt;
    }
    return anyButtonInReach(driver.stage(), atAGlance) ? std::nullopt : std::optional("no button is in reach");
}

} // namespace

void Inspector::inspect(const Driver& driver, Millis watched) {
    const Places& places = driver.files().places();
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(places.storage)) {
        if (file.extension() == ".damaged") {
            throw Finding("the game took its own save for damaged");
        }
        if (file.extension() == ".conf") {
            inspectFile(driver, file);
        }
    }
    inspectFile(driver, places.backup);

    const GameReport game = driver.report();
    if (game.coins < 0 || game.gems < 0) {
        throw Finding("a balance is negative");
    }
    if (game.level && game.level->scene == kEndScreen && !finished_.contains(levelKey(game.level->number))) {
        throw Finding("the end screen shows a level that is not saved as finished");
    }

    if (watched == Millis{0} && stuckFor_ == Millis{0}) {
        return;
    }
    const std::optional<std::string> stuck =
        driver.ended() ? std::nullopt : hindrance(driver, game, stuckFor_ + watched <= kForGood);
    // One long wait that happens to end in an animation proves nothing, and a restart begins afresh.
    const bool counts = stuck && driver.stage().now() > Millis{0};
    stuckFor_ = counts ? stuckFor_ + std::min<Millis>(watched, kForGood / 2) : Millis{0};
    if (stuckFor_ > kForGood) {
        throw Finding(*stuck + " for good");
    }
}

void Inspector::inspectFile(const Driver& driver, const std::filesystem::path& file) {
    const Result<Bytes> read = readFile(file, amf3::kMaxBytes);
    const Bytes bytes = read ? *read : Bytes();
    // A save file starts out missing or empty, and never becomes so again.
    if (std::exchange(lastSeen_[file], bytes) == bytes) {
        return;
    }
    const std::optional<Record> record = amf3::decode(textOf(bytes));
    if (!record) {
        throw Finding(file.filename().string() + " does not decode");
    }
    if (file == driver.files().places().storage / kMainSaveName) {
        inspectMainSave(driver, *record);
    }
}

void Inspector::inspectMainSave(const Driver& driver, const Record& save) {
    for (const std::string key : {"tcoin", "totalGems", "TotalHintCount", "TotalSkipCount", "TotalWalkCount"}) {
        if (save.get(key).asNumber().value_or(0) < 0) {
            throw Finding("the saved " + key + " is negative");
        }
    }

    std::set<std::string> finished;
    if (const auto completed = save.get("completed").asRecord()) {
        for (const auto& [key, value] : *completed) {
            if (value == Value(true)) {
                finished.insert(key);
            }
        }
    }
    // A restore goes back to the backup, however old that is. Its copy runs beside the game and may reach the disk
    // before the game hears that it has ended, while the backup screen still shows its progress.
    const bool restored = !clipsAt(driver.stage(), "RS_POP").empty() || !clipsAt(driver.stage(), "pros").empty();
    if (!restored && !std::ranges::includes(finished, finished_)) {
        throw Finding("a finished level is forgotten");
    }
    finished_ = std::move(finished);
}

} // namespace qm::test
