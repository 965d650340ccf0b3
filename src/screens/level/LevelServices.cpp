/*
 * Passes a running level's requests on to the shell's components. The constructor gives this
 * object to the host, which hands it to each level it starts. What is decided here is small: saved
 * credits become whole counts, a level gets its record only for the current number, and the jump
 * to the end screen is guarded.
 */
#include "screens/level/LevelServices.h"

#include "economy/EarnCoinsPanel.h"
#include "economy/HelpCounters.h"
#include "economy/HelpPages.h"
#include "economy/SkipLevelDialog.h"
#include "platform/Links.h"
#include "platform/Settings.h"
#include "rewards/missions/DailyMissions.h"
#include "screens/level/LevelCompletion.h"
#include "screens/level/LevelHost.h"
#include "shell/CurrentLevel.h"
#include "shell/Sound.h"

#include <algorithm>
#include <limits>

namespace qm {
namespace {

/// A save file may hold any number of credits, and things that are no number.
int wholeCredits(double credits) {
    // The limit is applied before the cast, because converting a double beyond int's range is
    // undefined. 2.9 gives 2, -3 gives 0 and 1e12 gives the largest int. NaN fails the comparison
    // and gives 0.
    return credits > 0 ? static_cast<int>(std::min<double>(credits, std::numeric_limits<int>::max())) : 0;
}

} // namespace

LevelServices::LevelServices(const Components& components) : to_(components) {
    to_.host.offer(*this);
}

void LevelServices::playEffect(std::string_view className) {
    to_.sound.playEffect(className);
}

void LevelServices::playMusic(std::string_view className) {
    to_.sound.playMusic(className);
}

void LevelServices::soundOff() {
    to_.sound.soundOff();
}

bool LevelServices::effctsound() const {
    return *to_.sound.effctsound;
}

std::shared_ptr<Record> LevelServices::savedGame(int level) {
    // With `ssst` at 7, asking for 7 returns the record that the host shares, and asking for 8
    // returns a new one that is tied to no save.
    return level == *to_.progress.ssst ? to_.host.savedGame() : std::make_shared<Record>();
}

void LevelServices::storeData1(std::shared_ptr<Record> record) {
    // The record comes without a level number: the host files it under `ssst` and ignores a null
    // one.
    to_.host.storeData1(std::move(record));
}

void LevelServices::reduceHint() {
    to_.help.reduceHint();
}

void LevelServices::reduceSkip() {
    to_.help.reduceSkip();
}

void LevelServices::reduceWalk() {
    to_.help.reduceWalk();
}

void LevelServices::AchieveFun1(int PuzzCompleteCount) {
    to_.missions.AchieveFun1(PuzzCompleteCount);
}

void LevelServices::AchieveFun17(int ObjCollectCount) {
    to_.missions.AchieveFun17(ObjCollectCount);
}

int LevelServices::TotalSkipCount() const {
    return wholeCredits(*to_.help.TotalSkipCount);
}

int LevelServices::TotalWalkCount() const {
    return wholeCredits(*to_.help.TotalWalkCount);
}

std::string LevelServices::walkthroughSite() const {
    return to_.settings.walkthroughServer;
}

void LevelServices::NativerUrl(const std::string& address) {
    to_.links.open(address);
}

bool LevelServices::levelComplete() const {
    // shared_object() reads this flag and then resets it, so a level that needs it has to ask
    // before it reports its finish.
    return *to_.progress.levelComplete;
}

void LevelServices::shared_object(int level, int starCount, int timeValue) {
    to_.completion.shared_object(level, starCount, timeValue);
}

void LevelServices::MainMenu(LevelExit exit) {
    // For a running level, HandOver::end() has removed its root clip by the time this returns, so
    // the caller must not count on its clips afterwards.
    to_.host.MainMenu(exit);
}

void LevelServices::startNextLevel() {
    to_.host.startNextLevel();
}

void LevelServices::gameearn_reset() {
    to_.earnPanel.gameearn_reset();
}

void LevelServices::gameearn_reset1() {
    to_.earnPanel.gameearn_reset1();
}

void LevelServices::levelSkip_Main() {
    // A level already at its end screen is not sent there again. HandOver::end() tests the same
    // label, so a level that was skipped this way is cleaned like a won one, not stored as a game
    // in progress.
    if (to_.level && to_.level->currentLabel() != "cong") {
        to_.level->goTo("cong");
    }
}

void LevelServices::rateusFun() {
    to_.links.open(to_.settings.storePage());
}

void LevelServices::walkthroughFun() {
    to_.pages.walkthroughFun(to_.level.number());
}

void LevelServices::deductSkiplevelkeys(HelpAnswer answer) {
    to_.skipDialog.deductSkiplevelkeys(std::move(answer));
}

void LevelServices::skippuzzlefun(int level, int puzzle) {
    to_.pages.skippuzzlefun(level, puzzle);
}

} // namespace qm
