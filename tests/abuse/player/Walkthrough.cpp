/*
 * Plays a level's script once in an outing of its own and cuts the moves into deeds. The standing
 * before and after a move decides the cut: a new flag or the end screen closes a deed. The result
 * is kept for the rest of the run under the script's name.
 */
#include "abuse/player/Walkthrough.h"

#include "abuse/player/Outing.h"
#include "engine/rules/Navigation.h"

namespace qm::test {
namespace {

Walkthrough rehearse(int level, const std::string& script) {
    Outing outing(Player::Seasoned, 1);
    outing.play(launchInto(level));

    Walkthrough walkthrough;
    Walkthrough::Deed deed;
    for (const Move& move : movesOf(script)) {
        const Standing before = Standing::of(outing.driver());
        const Walkthrough::Step step{move, itemUnder(outing.driver(), move.action)};
        outing.play(move.action + '\n' + move.aftermath);
        const Standing after = Standing::of(outing.driver());

        // A change of scene that set no flag drops the steps gathered so far; they survive only as
        // an entrance.
        if (deed.steps.empty() || deed.scene != before.scene) {
            deed = {.scene = before.scene, .selected = before.selected};
        }
        deed.steps.push_back(step);
        if (after.scene == kEndScreen) {
            walkthrough.deeds.push_back(deed);
            break;
        }
        std::ranges::set_difference(after.flags, before.flags, std::inserter(deed.flags, deed.flags.end()));
        if (!deed.flags.empty()) {
            walkthrough.deeds.push_back(std::exchange(deed, {}));
        }
        if (after.scene != before.scene) {
            walkthrough.entrances.try_emplace(after.scene, before.scene, step);
        }
    }
    return walkthrough;
}

} // namespace

const Walkthrough& Walkthrough::of(int level, bool skippingPuzzles) {
    static std::map<std::string, Walkthrough> learnt;
    const std::string script =
        numberedKey("steps/level", level) + (skippingPuzzles ? "-skipped.drive" : "-solved.drive");
    if (!learnt.contains(script)) {
        // The right side is evaluated first, so a rehearsal that throws leaves no empty entry
        // behind.
        learnt[script] = rehearse(level, script);
    }
    return learnt[script];
}

} // namespace qm::test
