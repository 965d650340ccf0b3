#include "screens/level/LevelServices.h"

#include "platform/Links.h"
#include "platform/Settings.h"
#include "screens/level/LevelCompletion.h"
#include "screens/level/LevelHost.h"
#include "shell/CurrentLevel.h"
#include "shell/Sound.h"

namespace qm {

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
    return level == *to_.progress.ssst ? to_.host.savedGame() : std::make_shared<Record>();
}

void LevelServices::storeData1(std::shared_ptr<Record> record) {
    to_.host.storeData1(std::move(record));
}

std::string LevelServices::walkthroughSite() const {
    return to_.settings.walkthroughServer;
}

void LevelServices::NativerUrl(const std::string& address) {
    to_.links.open(address);
}

bool LevelServices::levelComplete() const {
    return *to_.progress.levelComplete;
}

void LevelServices::shared_object(int level, int starCount, int timeValue) {
    to_.completion.shared_object(level, starCount, timeValue);
}

void LevelServices::MainMenu(LevelExit exit) {
    to_.host.MainMenu(exit);
}

void LevelServices::startNextLevel() {
    to_.host.startNextLevel();
}

void LevelServices::levelSkip_Main() {
    if (to_.level && to_.level->currentLabel() != "cong") {
        to_.level->goTo("cong");
    }
}

void LevelServices::rateusFun() {
    to_.links.open(to_.settings.storePage());
}

} // namespace qm
