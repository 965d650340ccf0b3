/*
 * Turns driver scripts into lists of moves, and reads from a running driver where its game stands.
 * The script reader expands includes depth first into one shared list, so the moves come out in
 * the order in which they would be played. The item lookup builds on the standing: it counts a
 * slot only while its item is among those held.
 */
#include "support/Playthrough.h"

#include "drive/Words.h"
#include "runtime/Stage.h"
#include "support/TempFolder.h"

#include <sstream>

namespace qm::test {
namespace {

// Lines that follow a move gather in its aftermath. Lines ahead of the first move go to a move
// with an empty action, made to hold them. Blank lines count as remarks and are dropped.
void appendMoves(const std::filesystem::path& file, std::vector<Move>& moves) {
    std::istringstream lines(contentOf(file));
    for (std::string line; std::getline(lines, line);) {
        Words words(line);
        const std::string_view verb = words.empty() ? "#" : words.next();
        if (verb == "include") {
            // Includes are found from the including file's own folder, not from the scripts' root.
            appendMoves(file.parent_path() / words.rest(), moves);
        } else if (verb == "tap" || verb == "press") {
            moves.push_back({line, ""});
        } else if (verb != "expect" && !verb.starts_with('#')) {
            (moves.empty() ? moves.emplace_back() : moves.back()).aftermath += line + '\n';
        }
    }
}

} // namespace

Record seasonedPlayer() {
    return {{"tcoin", 0},
            {"LangPanelSaw", true},
            {"TutorialVar", true},
            {"TutorialVar1", true},
            {"TutorialVar2", true},
            {"TutorialVar4", true},
            {"arrWaitingRemove", List{1, 2, 3}}};
}

std::string launchInto(int level) {
    return "include steps/launch.drive\n"
           "include steps/title-to-first-chapter.drive\n" +
           numberedKey("tap a", level) + "\nuntil level.scene start";
}

std::vector<Move> movesOf(const std::filesystem::path& script) {
    std::vector<Move> moves;
    appendMoves(QUILLMARK_SOURCE_DIR "/tests/scripts" / script, moves);
    return moves;
}

int itemUnder(const Driver& driver, const std::string& action) {
    if (!action.starts_with("tap ")) {
        return 0;
    }
    // After the verb, one word names a target, as in tap a1, and two words give a point, as in tap
    // 300 200.
    Words words(std::string_view(action).substr(4));
    const std::string_view first = words.next();
    const Point at =
        words.empty() ? driver.pointOf(first) : Point{Words::numberOf(first), Words::numberOf(words.last())};
    const Clip& target = driver.stage().pointer().targetAt(at);
    const bool held = std::ranges::count(Standing::of(driver).items, target.currentFrame()) > 0;
    return target.className() == "containermc" && held ? target.currentFrame() : 0;
}

Standing Standing::of(const Driver& driver) {
    const LevelReport level = driver.report().level.value();
    Standing standing{.scene = level.scene,
                      .resumeScene = level.record->get("labelname").asText().value_or(""),
                      .items = level.items,
                      .selected = level.selected};
    for (const auto& [key, value] : *level.record) {
        // Only fields that are exactly true become flags; numbers, texts and false are left out.
        if (value == Value(true)) {
            standing.flags.insert(key);
        }
    }
    return standing;
}

} // namespace qm::test
