/*
 * Steers a game through its own buttons, to a given level, to the title or to the end of a level.
 * Travelling repeats the same round: clear what lies over the screen, see whether the goal is
 * reached, else take one step and wait. Finishing follows a walkthrough deed by deed, finding a
 * way to each deed's scene first. Taps that fail are mostly answered by trying another way, and
 * only a goal that stays out of reach throws a Finding.
 */
#include "abuse/player/Guide.h"

#include "drive/Conditions.h"
#include "drive/Finger.h"
#include "engine/rules/Navigation.h"

#include <fmt/format.h>

#include <climits>
#include <ranges>
#include <sstream>

namespace qm::test {
namespace {

using namespace std::chrono_literals;

constexpr int kMostTries = 30;
constexpr int kMostRounds = 6;
constexpr int kMostVisits = 4;
constexpr Millis kGlance = 400ms;
constexpr Millis kLongestAnimation = 12s;
const std::string kUnlocked = "not level.locked true";

/// Whether this is the button that puts away something that lies over a screen.
bool dismisses(const Clip& clip) {
    static const std::set<std::string_view> kOfTheShell{
        "continu",     "enter_inside", "btnClose", "okbtn",     "ok_btn",     "No_btn",     "close",
        "close_btn",   "close_btn1",   "closeBtn", "NotReally", "NotReally1", "NotReally2", "NotReally3",
        "RemainLater", "ret1",         "RS_CLOSE", "claim",     "skipBtn"};
    static const std::set<std::string_view> kOfALevel{"close_sound", "pauseMc", "mcHintContainer"};
    if (kOfTheShell.contains(clip.name())) {
        // These names count only outside gameMc and only where the clip shows the hand cursor; a
        // clip of the same name inside a level is left alone.
        return clip.handCursor() && clip.path().find("gameMc.") == std::string::npos;
    }
    return kOfALevel.contains(clip.name()) || (clip.name() == "btn2" && clip.path().find("skip") != std::string::npos);
}

} // namespace

void Guide::enter(int level) {
    // Lifts the limit that an earlier `advance` may have left. Otherwise `playing` could stay
    // false and the journey would never count as arrived.
    lastStep_ = INT_MAX;
    const auto inside = [&] {
        const std::optional<LevelReport> loaded = outing_.driver().report().level;
        return loaded && loaded->number == level && loaded->scene != kEndScreen;
    };
    travel(
        numberedKey("level ", level), [&] { return inside() && playing(); },
        [&] {
            // Inside but not yet playing means a screen such as "start", which is tapped through.
            // The end screen does not count as inside, so a finished level is left and entered
            // again.
            if (inside()) {
                tapFirstOf({"btnContinue", "btnLoad", "playbtn1", "btnnext"});
            } else if (!scene().empty()) {
                leaveLevel();
            } else {
                tapFirstOf({"TitleBtn", "start_mc", numberedKey("a", level), "s1", "map1", "cntrlRoom", "Homebtn",
                            "homebtn", "ret"});
            }
        });
}

void Guide::goToTitle() {
    travel(
        "the title", [&] { return outing_.place() == "title1"; },
        [&] {
            if (!scene().empty()) {
                leaveLevel();
            } else {
                tapFirstOf({"TitleBtn", "Homebtn1", "Homebtn", "homebtn", "ret"});
            }
        });
}

void Guide::travel(const std::string& goal, const std::function<bool()>& arrived, const Action& stepOn) {
    // A screen whose way out the guide does not know is left by a restart.
    for (int tries = 1; tries < 2 * kMostTries; ++tries) {
        // A restart comes when the game has ended, and once more at the 30th of at most 59 tries,
        // which leaves the second half to a fresh start.
        if (outing_.driver().ended() || tries == kMostTries) {
            outing_.play("restart");
            outing_.play("until screen preloader");
        }
        clearTheWay();
        if (outing_.place() == "news" && !outing_.driver().ended()) {
            outing_.play("key back");
        }
        if (outing_.driver().ended()) {
            // The next try begins with the restart.
            continue;
        }
        if (arrived()) {
            return;
        }
        stepOn();
        outing_.wait(2 * kGlance);
    }
    throw Finding("there is no way to " + goal);
}

void Guide::leaveLevel() {
    outing_.play("key back");
    outing_.tap("exit_btn");
}

bool Guide::tapFirstOf(std::initializer_list<std::string_view> paths) {
    return std::ranges::any_of(paths, [&](std::string_view path) { return outing_.tap(path); });
}

void Guide::clearTheWay() {
    if (outing_.away()) {
        outing_.play("return");
    }
    const auto dismissOne = [&] {
        // Paths are collected rather than clips, since a tap can change the stage and remove clips
        // from it.
        std::vector<std::string> paths;
        for (const Clip* clip : showingClips(outing_.driver().stage())) {
            if (dismisses(*clip)) {
                paths.push_back(clip->path());
            }
        }
        // Tried from the last showing clip to the first; the first tap that succeeds ends the
        // search, and the stage is then looked at afresh.
        return std::ranges::any_of(paths | std::views::reverse, [&](const auto& path) { return outing_.tap(path); });
    };
    // What an ending level brings up stays: its buttons may lead away from the end screen.
    const bool wasPlaying = playing();
    for (int tries = 0; tries < kMostTries && !outing_.driver().ended(); ++tries) {
        // An advert is waited for until its close button can be tapped. Without one, the wait is
        // for the level to unlock.
        await(clipsAt(outing_.driver().stage(), "advert").empty() ? kUnlocked : "tappable advert.close");
        if ((wasPlaying && scene() == kEndScreen) || !dismissOne()) {
            return;
        }
        if (!outing_.driver().ended()) {
            outing_.wait(kGlance);
        }
    }
}

void Guide::advance(const Walkthrough& walkthrough, int steps) {
    // The limit counts from the steps already taken. Once it is reached `playing` turns false,
    // which makes the loops below run out.
    lastStep_ = outing_.steps() + steps;
    doDeeds(walkthrough, false);
}

void Guide::finish(const Walkthrough& first, const Walkthrough& other) {
    lastStep_ = INT_MAX;
    outing_.note("From here on the guide finishes the level.");
    // Dials and puzzles may stand anyhow at first, but start afresh with every visit. And a game may have gone a way
    // that only the other walkthrough knows, such as through a tutorial.
    for (int round = 0; round < kMostRounds && playing(); ++round) {
        // Rounds 0 and 1 follow the first walkthrough, 2 and 3 the other, 4 and 5 the first again.
        // All but round 0 enter the scenes afresh.
        doDeeds(round / 2 % 2 == 0 ? first : other, round > 0);
    }
    if (scene() == kEndScreen) {
        return;
    }
    const Standing standing = scene().empty() ? Standing{} : Standing::of(outing_.driver());
    throw Finding(fmt::format("the level cannot be finished from {} with the items [{}] and the flags {}",
                              outing_.place(), fmt::join(standing.items, ", "), fmt::join(standing.flags, " ")));
}

void Guide::doDeeds(const Walkthrough& walkthrough, bool enteringAfresh) {
    for (const Walkthrough::Deed& deed : walkthrough.deeds) {
        // A deed whose flags are all set already is skipped, so later rounds do only what is left.
        // A deed without flags gives no such sign and is done in every round.
        if (!playing() ||
            (!deed.flags.empty() && std::ranges::includes(Standing::of(outing_.driver()).flags, deed.flags))) {
            continue;
        }
        clearTheWay();
        if (enteringAfresh && scene() == deed.scene) {
            leaveScene();
        }
        // A scene that cannot be reached does not end the round: a later deed may open the way,
        // and the next round tries this one again.
        if (!goTo(walkthrough, deed.scene)) {
            continue;
        }
        if (deed.selected != 0 && deed.selected != Standing::of(outing_.driver()).selected) {
            select(deed.selected);
        }
        for (const Walkthrough::Step& step : deed.steps) {
            if (playing()) {
                take(step);
            }
        }
    }
}

bool Guide::goTo(const Walkthrough& walkthrough, const std::string& wanted) {
    // Every pass counts as a visit, even one that changed nothing. The fifth in the same scene
    // gives up, which ends both walking in circles and waiting in vain.
    for (std::map<std::string, int> visits; playing() && ++visits[scene()] <= kMostVisits;) {
        if (scene() == wanted) {
            return true;
        }
        // Heads for the goal, else leaves by some other exit, and waits only when neither worked.
        if (!approach(walkthrough, wanted) && !leaveScene() && playing()) {
            outing_.wait(kGlance);
        }
        if (playing()) {
            clearTheWay();
        }
    }
    return false;
}

bool Guide::approach(const Walkthrough& walkthrough, const std::string& wanted) {
    // Back along the script's way there, up to the first scene that can be entered from here.
    const std::string here = scene();
    std::set<std::string> tried;
    // Say C is entered from B and B from A, and the guide stands in A. It tries to tap C, then B,
    // and then takes the step recorded from A to B. One move is enough, as `goTo` calls again from
    // the new scene. The set of tried names stops a script whose entrances form a circle.
    for (std::string next = wanted; tried.insert(next).second;) {
        const auto entrance = walkthrough.entrances.find(next);
        if (next != here && outing_.tap(next)) {
            return true;
        }
        if (entrance == walkthrough.entrances.end() || next == here) {
            break;
        }
        const auto& [from, step] = entrance->second;
        // A step that begins with an item from a slot is not tied to the scene it was recorded in,
        // except that it is not tried from scenes whose names start with "iner".
        const bool byItem = step.slotItem != 0 && !here.starts_with("iner");
        // Taking the step is not enough: unless the scene has changed, the search goes on further
        // back.
        if ((byItem || from == here) && take(step) && scene() != here) {
            return true;
        }
        next = from;
    }
    return false;
}

bool Guide::leaveScene() {
    if (!playing() || tapFirstOf({kCloseButton, kBackButton})) {
        // False when the tap has led out of play, so that the caller does not take it for a move
        // to another scene.
        return playing();
    }
    // Rooms before close-ups, and the least trodden way first, which in time leads to every room.
    const std::string here = scene();
    std::vector<std::string> exits;
    for (const Clip* clip : showingClips(outing_.driver().stage())) {
        if (namesScene(clip->name()) && clip->name() != here) {
            exits.push_back(clip->name());
        }
    }
    // False sorts before true, so names starting with "main" lead. If two of them were taken 3
    // times and once, and another exit never, the order is once, 3 times, never. Equal exits keep
    // their order on the stage.
    std::ranges::stable_sort(exits, {}, [&](const std::string& exit) {
        return std::pair(!exit.starts_with("main"), timesTaken_[here + exit]);
    });
    const auto taken = std::ranges::find_if(exits, [&](const std::string& exit) { return outing_.tap(exit); });
    // The count goes up only for an exit that was really tapped; the comparison itself always
    // holds.
    return taken != exits.end() && ++timesTaken_[here + *taken] > 0;
}

bool Guide::take(const Walkthrough::Step& step) {
    // Only the opening action decides whether the step was taken. The lines of the aftermath are
    // played as far as they go, and their results are ignored.
    if (!(step.slotItem != 0 ? select(step.slotItem) : playIfPossible(step.move.action))) {
        return false;
    }
    std::istringstream lines(step.move.aftermath);
    for (std::string line; playing() && std::getline(lines, line);) {
        playIfPossible(line);
    }
    return true;
}

bool Guide::playIfPossible(const std::string& line) {
    Words words(line);
    const std::string_view verb = words.next();
    if (verb == "until") {
        // Reports success even if the condition was not met in time, so a script goes on after a
        // wait that ran out.
        await(std::string(words.rest()));
        return true;
    }
    if (verb == "tap" || verb == "press" || verb == "move" || verb == "release") {
        // Only a line with a single target is tried softly, with false for a failure. With more
        // words after it, the whole line is played as it stands.
        if (const std::string_view target = words.next(); words.empty()) {
            return outing_.touch(verb, target);
        }
    }
    outing_.play(line);
    return true;
}

bool Guide::select(int item) {
    const std::vector<int> items = Standing::of(outing_.driver()).items;
    const auto place = std::ranges::find(items, item);
    if (place == items.end()) {
        return false;
    }
    // Slots are numbered from 1 in the order of the items: with items 7, 3 and 9, item 9 is in i3.
    const std::string slot = numberedKey("mcContainer.i", static_cast<int>(place - items.begin()) + 1);
    if (outing_.tap(slot)) {
        return true;
    }
    const std::vector<Clip*> slots = clipsAt(outing_.driver().stage(), slot);
    const bool above = !slots.empty() && slots.front()->localToGlobal({}).y < kStageHeight / 2;
    const std::string_view arrow = above ? "mcUpLeft" : "mcDownRight";
    // The slot may be scrolled out of reach, so the arrow is held until it can be tapped. The
    // release follows even when that wait runs out, so the finger does not stay down.
    if (outing_.touch("press", arrow)) {
        await("tappable " + slot);
        outing_.touch("release", arrow);
    }
    return outing_.tap(slot);
}

void Guide::await(const std::string& condition) {
    Millis pause = 100ms;
    for (Millis waited = 0ms; waited < kLongestAnimation && unmet(outing_.driver(), Words(condition));
         waited += pause) {
        // The first pauses are 100 ms, then each is half of the time waited so far: after 300 ms
        // it is 150, after 450 it is 225. Short waits end promptly and long ones cost few steps.
        // The last pause may run past the limit.
        pause = std::max(pause, waited / 2);
        outing_.wait(pause);
    }
}

std::string Guide::scene() const {
    const std::optional<LevelReport> level = outing_.driver().report().level;
    return level ? level->scene : "";
}

bool Guide::playing() const {
    const std::string now = scene();
    // Outside a level the scene is empty. The start, "inst" and end screens belong to a level but
    // are not play.
    return outing_.steps() < lastStep_ && !now.empty() && now != "start" && now != "inst" && now != kEndScreen;
}

} // namespace qm::test
