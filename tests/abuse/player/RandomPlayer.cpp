/*
 * Plays in bouts of random length, and after each has the guide move the game on, until the steps
 * are used up; a level is then played to its end. The seed picks the level and the player and
 * feeds the one random source, so the number and order of draws are part of what a seed plays:
 * adding or moving one changes what comes after it. Each act takes at least one step, without
 * which the loops in `play` might not come to an end.
 */
#include "abuse/player/RandomPlayer.h"

#include "drive/Finger.h"

namespace qm::test {
namespace {

using namespace std::chrono_literals;

constexpr int kPackagedLevels = 3;
constexpr int kPlayers = 4;

int levelOf(std::uint64_t seed) {
    return static_cast<int>(seed % (kPackagedLevels + 1));
}

// Four seeds in a row share a player, and sixteen make a round: 13 is a champion in level 1, since
// 13 / 4 is 3 and 13 % 4 is 1. Seeds 2 and 3 would be newcomers in levels 2 and 3, and become
// seasoned players, who have those levels open.
Player playerOf(std::uint64_t seed) {
    const auto player = static_cast<Player>(seed / (kPackagedLevels + 1) % kPlayers);
    return player == Player::Newcomer && levelOf(seed) > 1 ? Player::Seasoned : player;
}

std::vector<const Walkthrough*> walkthroughsOf(int level) {
    return level == 0 ? std::vector<const Walkthrough*>()
                      : std::vector{&Walkthrough::of(level, false), &Walkthrough::of(level, true)};
}

/// A launch, or the load of a level, costs as much as a few hundred taps. What leads to one is mostly left alone.
bool isCostly(const Clip& clip) {
    static const std::set<std::string_view> kNames{"exit_btn",  "quit_it", "RS",      "home_btn",
                                                   "home_btn1", "home",    "next_btn"};
    return kNames.contains(clip.name());
}

} // namespace

RandomPlayer::RandomPlayer(std::uint64_t seed, const std::filesystem::path& script)
    : random_(seed), level_(levelOf(seed)), walkthroughs_(walkthroughsOf(level_)),
      outing_(playerOf(seed), seed, script) {}

void RandomPlayer::play(int steps) {
    while (outing_.steps() < steps) {
        // A drag or a trip away takes several steps, so a bout may run past its end.
        const int boutEnd = std::min(steps, outing_.steps() + random_.between(3, level_ == 0 ? 60 : 100));
        while (outing_.steps() < boutEnd) {
            misbehave();
        }
        moveOn();
    }
    if (level_ != 0) {
        guide_.enter(level_);
        const int first = random_.between(0, 1);
        guide_.finish(*walkthroughs_[first], *walkthroughs_[1 - first]);
    }
}

void RandomPlayer::moveOn() {
    // A menu seed has no walkthroughs to follow, so in the other 5% it just enters level 1, and
    // the next bout misbehaves there.
    if (chance(level_ == 0 ? 0.95 : 0.03)) {
        guide_.goToTitle();
        return;
    }
    guide_.enter(std::max(level_, 1));
    if (level_ != 0) {
        guide_.advance(*walkthroughs_[random_.between(0, 1)], random_.between(0, chance(0.05) ? 600 : 50));
    }
}

void RandomPlayer::misbehave() {
    struct Habit {
        int weight;
        void (*act)(RandomPlayer&);
    };
    // The weights must add up to `kAllWeights`, or a high draw would find no habit and the end
    // would be dereferenced. A draw of 6100 falls to 889, to 89 and then to -311, so it drags.
    static constexpr Habit kHabits[] = {
        {5211, [](RandomPlayer& me) { me.tapSomething(); }},
        {800, [](RandomPlayer& me) { me.outing_.touch("tap", me.anyPoint()); }},
        {400, [](RandomPlayer& me) { me.drag(); }},
        {1600, [](RandomPlayer& me) { me.wait(0ms, 250ms); }},
        {1500, [](RandomPlayer& me) { me.wait(250ms, 2s); }},
        {60, [](RandomPlayer& me) { me.wait(2s, 40s); }},
        {2, [](RandomPlayer& me) { me.wait(1min, 12min); }},
        {150, [](RandomPlayer& me) { me.outing_.play("key back"); }},
        {150, [](RandomPlayer& me) { me.goAway(); }},
        {100, [](RandomPlayer& me) { me.outing_.play(me.chance(0.3) ? "network off" : "network on"); }},
        {20, [](RandomPlayer& me) { me.outing_.play(me.chance(0.3) ? "permission off" : "permission on"); }},
        {7, [](RandomPlayer& me) { me.kill(); }},
    };
    constexpr int kAllWeights = 10'000;

    if (outing_.driver().ended()) {
        kill();
    } else if (outing_.driver().stage().pointer().focused() && chance(0.5)) {
        static constexpr std::array kNames{
            "", " ", "Ada", "{level} <b>&amp;", "مرحبا 名前 🗝", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
        outing_.play(std::string("type ") + kNames.at(random_.between(0, kNames.size() - 1)));
    } else {
        int draw = random_.between(0, kAllWeights - 1);
        std::ranges::find_if(kHabits, [&](const Habit& habit) { return (draw -= habit.weight) < 0; })->act(*this);
    }
}

void RandomPlayer::tapSomething() {
    const std::optional<Point> at = pointOnSomeClip();
    if (!at) {
        wait(250ms, 2s);
        return;
    }
    // Mostly once, but impatient players tap twice and dials take many.
    for (int taps = chance(0.15) ? random_.between(2, 4) : 1; taps > 0 && !outing_.driver().ended(); --taps) {
        outing_.touch("tap", *at);
    }
}

std::optional<Point> RandomPlayer::pointOnSomeClip() {
    constexpr int kMostTries = 40;
    const Stage& stage = outing_.driver().stage();
    // Buttons first and, in time, everything else: each touch makes a clip less attractive.
    std::vector<std::pair<double, const Clip*>> choices;
    for (const Clip* clip : showingClips(stage)) {
        if (!clip->name().empty() && !(isCostly(*clip) && chance(0.9))) {
            const double appeal = clip->handCursor() ? 6 : 1;
            // The lowest rank is tried first. A button touched five times ranks like a plain clip
            // never touched, as (1 + 5) / 6 is 1.
            choices.emplace_back(random_.unit() * (1 + timesTouched_[outing_.place() + clip->name()]) / appeal, clip);
        }
    }
    std::ranges::stable_sort(choices, {}, [](const auto& choice) { return choice.first; });

    int tries = 0;
    for (const auto& [rank, clip] : choices) {
        // Buttons are tried without limit, but of the other clips only the first 40.
        if (!clip->handCursor() && ++tries > kMostTries) {
            continue;
        }
        const Rect box = clip->stageBounds().intersected(kStageBox);
        // The mean of two draws favours the middle of the part that is on the stage. The point
        // counts only if it hits the clip itself, and not another that covers it.
        const Point at{std::round(box.x + box.width * (random_.unit() + random_.unit()) / 2),
                       std::round(box.y + box.height * (random_.unit() + random_.unit()) / 2)};
        if (!box.empty() && &stage.pointer().targetAt(at) == clip) {
            ++timesTouched_[outing_.place() + clip->name()];
            return at;
        }
    }
    return std::nullopt;
}

Point RandomPlayer::anyPoint() {
    // A little beyond the stage as well, where a mouse gets to in a drag.
    const double x = random_.between(-10, static_cast<int>(kStageWidth) + 10);
    return {x, static_cast<double>(random_.between(-10, static_cast<int>(kStageHeight) + 10))};
}

void RandomPlayer::drag() {
    Point at = pointOnSomeClip().value_or(anyPoint());
    outing_.touch("press", at);
    for (int moves = random_.between(0, 3); moves > 0 && !outing_.driver().ended(); --moves) {
        // Leaves or goes back with the finger still down. If the app is killed meanwhile, the
        // remaining moves and the release reach a game that saw no press.
        if (chance(0.05)) {
            chance(0.5) ? goAway() : outing_.play("key back");
        }
        wait(0ms, 120ms);
        at = chance(0.2) ? anyPoint() : Point{at.x + random_.between(-90, 90), at.y + random_.between(-90, 90)};
        outing_.touch("move", at);
    }
    if (!outing_.driver().ended()) {
        outing_.touch("release", at);
    }
}

void RandomPlayer::goAway() {
    outing_.play("away");
    chance(0.03) ? wait(1h, 3h) : wait(0ms, 20s);
    if (chance(0.03)) {
        kill();
    } else {
        outing_.play("return");
    }
}

// Also ends a time away, as `Outing` clears its flag on a restart. The longest, 50 hours, is
// 180,000,000 ms, which still fits an int.
void RandomPlayer::kill() {
    outing_.play(numberedKey("restart ", chance(0.5) ? 0 : random_.between(0, Millis(50h).count())));
    // In the other fifth of cases the next act comes without waiting for the preloader.
    if (chance(0.8)) {
        outing_.play("until screen preloader");
    }
}

void RandomPlayer::wait(Millis shortest, Millis longest) {
    outing_.wait(Millis{random_.between(static_cast<int>(shortest.count()), static_cast<int>(longest.count()))});
}

} // namespace qm::test
