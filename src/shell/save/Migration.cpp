/*
 * Turns sets of older single keys into lists, by trying the key of each possible member and
 * keeping those that are present. Key presence alone decides, whatever value the key holds.
 */
#include "shell/save/Migration.h"

#include "shell/LevelNumbers.h"

namespace qm {
namespace {

constexpr int kMissionCount = 30;

List numbersUpTo(int last) {
    List numbers;
    for (int number = 1; number <= last; ++number) {
        numbers.emplace_back(number);
    }
    return numbers;
}

/// Each a text: the level's number, then the puzzle's.
List everyPuzzle() {
    // Level 3 with puzzle 2 gives "32", which is looked up as `puzzlevideoVar32` and kept in the
    // list as text.
    List puzzles;
    for (int level = 1; level <= kLevelCount; ++level) {
        for (int puzzle = 1; puzzle <= puzzlesOfLevel(level); ++puzzle) {
            puzzles.emplace_back(std::to_string(level) + std::to_string(puzzle));
        }
    }
    return puzzles;
}

} // namespace

void migrateOlderKeys(Record& save) {
    const auto rebuild = [&save](std::string_view key, const std::string& olderStem, const List& candidates) {
        // A list that exists is left alone, so migrating again on a later read cannot undo what
        // has been added to it since.
        if (save.has(key)) {
            return;
        }
        List members{0};
        for (const Value& candidate : candidates) {
            // If `hintUse_var_2` and `hintUse_var_5` are present, `Arr_hintUse` becomes 0, 2, 5.
            // The candidates are numbers or texts, which is what lets the result of `asText` be
            // used unchecked.
            if (save.has(olderStem + *candidate.asText())) {
                members.push_back(candidate);
            }
        }
        save.set(key, std::move(members));
    };
    const List levels = numbersUpTo(kLevelCount);
    const List missions = numbersUpTo(kMissionCount);
    rebuild("arrWalkthroughEnabled", "isWalkthroughEnabled_level_id_", levels);
    rebuild("arrVideoPuzzles", "puzzlevideoVar", everyPuzzle());
    rebuild("arrWaitingRemove", "isWaitingTimeRemove_level_", levels);
    rebuild("Arr_VideoUse", "VideoUse_var_", levels);
    rebuild("Arr_puzzleskip", "puzzleskip_var_", levels);
    rebuild("Arr_hintUse", "hintUse_var_", levels);
    rebuild("Arr_achieveFin", "achieveFin", missions);
    rebuild("Arr_isAchieve", "isAchieve_", missions);
    rebuild("Arr_isAchieveGet", "isAchieveGet_", missions);
}

} // namespace qm
