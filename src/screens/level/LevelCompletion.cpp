/*
 * Turns a level's result into saved progress. shared_object() drives the rest in a fixed order:
 * the result is recorded, the next level opened, listeners told, the play's help closed, and part
 * two checked against the lists just changed. The main save is written after these steps, so that
 * it takes in what they stored, and the backup follows it after a short delay.
 */
#include "screens/level/LevelCompletion.h"

#include "economy/HelpCounters.h"
#include "runtime/Clip.h"
#include "screens/map/Unlocks.h"
#include "screens/story/Comics.h"
#include "shell/Analytics.h"
#include "shell/CurrentLevel.h"
#include "shell/Sound.h"
#include "shell/save/CompletionSet.h"
#include "shell/save/SaveBackup.h"

#include <algorithm>

namespace qm {
namespace {

constexpr int kMostStars = 3;
constexpr Millis kBackupDelay{100};

int starsInAll(const List& stars) {
    int sum = 0;
    for (int level = 1; level <= kLevelCount; ++level) {
        // Damaged entries cannot distort the sum: stored values of 2, 7 and -4 count as 2, 3 and
        // 0, which makes 5.
        sum += std::clamp(intAt(stars, level), 0, kMostStars);
    }
    return sum;
}

} // namespace

void LevelCompletion::shared_object(int level, int starCount, int timeValue) {
    if (level < 1 || level > kLevelCount) {
        return;
    }
    // `levelComplete` is read now because record() resets it. It tells a skipped level from a
    // solved one, and a skipped one gets no applause and leaves the stars as they were.
    const Finish finish{level, starCount, timeValue, *progress_.levelComplete};
    if (!finish.skipped) {
        sound_.Playsound1("clap");
    }
    record(finish);
    More_object(level);
    finished.emit(finish);
    help_.endPlay(level);
    // Has to follow record() and More_object(), which update the two things that decide whether
    // part two is open: `completed_` and `arrWaitingRemove`.
    openPartTwoWhenDue();
    save_.MainStorage();
    scope_.after(kBackupDelay, [this] { backup_.AutoBackup(); });
    GAnalytics_Leve_Completed(level);
}

void LevelCompletion::record(const Finish& finish) {
    save_.store(levelKey(finish.level), Record{});
    completed_.add(finish.level);
    // Only a perfect result is safe from a worse replay.
    if (!finish.skipped && intAt(*progress_.StarArray, finish.level) != kMostStars) {
        setAt(progress_.StarArray.edit(), finish.level, finish.starCount);
        progress_.StarArray.store();
    }
    progress_.G_count.store(completed_.count());
    progress_.StarForAchieve.store(starsInAll(*progress_.StarArray));
    progress_.levelComplete.store(false);
}

void LevelCompletion::More_object(int level) {
    Clip* const endScreen = level_ ? level_->mcGameCong() : nullptr;
    if (!endScreen) {
        return;
    }
    // After the last level there is nothing for the button to start.
    if (Clip* const next = endScreen->find("next_btn"); next && level == kLevelCount) {
        next->hide();
    }
    if (Clip* const holder = endScreen->find("mccs")) {
        addOnce(progress_.arrWaitingRemove.edit(), level_.number() + 1);
        progress_.arrWaitingRemove.store();
        moreGamesWanted.emit(*holder);
    }
}

void LevelCompletion::openPartTwoWhenDue() {
    if (comics_.partTwoSeen() || !Unlocks::of(*progress_.arrWaitingRemove, completed_).partTwoOpen()) {
        return;
    }
    sound_.soundOff();
    progress_.GameCompleted2.store(true);
    progress_.PromoStart.store(true);
    comics_.Level45Promo();
}

} // namespace qm
