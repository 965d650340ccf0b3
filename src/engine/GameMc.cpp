#include "engine/GameMc.h"

#include "engine/PlayScreen.h"
#include "engine/rules/Navigation.h"
#include "engine/views/EndScreen.h"
#include "engine/views/StartScreen.h"
#include "runtime/bundle/Bundle.h"

namespace qm {

GameMc::GameMc(const LevelTable& table, std::shared_ptr<const Bundle> bundle, Clip& root, LevelShell& shell,
               CommonCode& objCommon, int level)
    : table_(table), bundle_(std::move(bundle)), WalkThrough_url_no_(level),
      library_(root.stage(), &shell.classes()), context_{makeClip(root), library_, shell, objCommon},
      data_(table, shell.savedGame(level)) {
    showStart();
}

Clip& GameMc::makeClip(Clip& root) {
    library_.add(bundle_);
    return root.addChild(library_.getClass("GameMc", "gameMc"));
}

std::string GameMc::currentLabel() const {
    return play_ ? play_->currentLabel() : context_.gameMc.currentLabel();
}

void GameMc::goTo(std::string_view label) {
    if (play_) {
        play_->goTo(label);
    } else if (label == kEndScreen && currentLabel() != kEndScreen) {
        end();
    }
}

void GameMc::clean() {
    data_.resets();
    context_.parentContainer.storeData1(data_.record());
}

void GameMc::removel() {
    if (play_) {
        play_->removel();
    }
}

void GameMc::resume() {
    if (play_) {
        play_->resume();
    }
}

bool GameMc::settingsOpen() const {
    return play_ && play_->settingsOpen();
}

void GameMc::removegame() {
    showFrame("empty");
}

void GameMc::updatecoins() {
    if (play_) {
        play_->updatecoins();
    }
}

Clip* GameMc::mcGameCong() {
    return context_.gameMc.find("congUI.mcGameCong");
}

LevelStatus GameMc::status() const {
    return play_ ? play_->status() : LevelStatus{};
}

void GameMc::showFrame(std::string_view label) {
    play_ = nullptr;
    Clip& clip = context_.gameMc;
    clip.removeAddedChildren();
    clip.setInput(true);
    clip.gotoAndStop(label);
    // The end screen stands on the place of the escape as the player left it; the start screens on the first room.
    const std::string_view picture = label == kEndScreen && library_.has("EndCover") ? "EndCover" : "Cover";
    if (Clip* const cover = clip.find("cover"); cover && cover->children().empty() && library_.has(picture)) {
        context_.add(picture, *cover);
    }
}

void GameMc::showStart() {
    showFrame("start");
    const auto instructions = [this] {
        clean();
        showFrame("inst");
        showInstructions(context_, [this] { play(); });
    };
    showStartScreen(context_, WalkThrough_url_no_, bundle_->text("title", context_.objCommon.Language),
                    table_.playButtonsClick,
                    {[this] { playfn1(); }, data_.inProgress() ? Action([this] { play(); }) : Action(), instructions});
}

void GameMc::playfn1() {
    clean();
    play();
}

void GameMc::playagnfn() {
    context_.soundoff();
    clean();
    showStart();
}

void GameMc::play() {
    showFrame("game");
    context_.objCommon.funpausegame();
    Clip& owner = context_.gameMc["mcGamePlayUiContainer"];
    play_ = &owner.attach<PlayScreen>(context_, table_, *bundle_, data_, owner.scope(), [this] { end(); });
    play_->startgame();
}

void GameMc::end() {
    removel();
    showFrame(kEndScreen);
    showEndScreen(context_, WalkThrough_url_no_, data_.timeCount(), [this] { playagnfn(); });
    // Only now that the shell has recorded the finish: a crash before it must leave the game to be continued.
    clean();
    for (const Flag& flag : table_.setAtEnd) {
        data_.set(flag);
    }
}

} // namespace qm
