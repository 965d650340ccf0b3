#pragma once

#include "contract/RunningLevel.h"
#include "engine/LevelContext.h"
#include "engine/LevelData.h"

namespace qm {

class PlayScreen;

/// The level engine: takes a level from its start screen through a game to its end screen, and answers the shell.
class GameMc final : public RunningLevel {
public:
    /// Builds itself in `root` and shows the start screen. `level` is the number that the shell gave it.
    GameMc(const LevelTable& table, std::shared_ptr<const Bundle> bundle, Clip& root, LevelShell& shell,
           CommonCode& objCommon, int level);

    std::string currentLabel() const override;
    void goTo(std::string_view label) override;
    std::shared_ptr<Record> record() const override { return data_.record(); }
    void clean() override;
    void removel() override;
    void resume() override;
    bool settingsOpen() const override;
    void removegame() override;
    void updatecoins() override;
    Clip* mcGameCong() override;
    LevelStatus status() const override;

private:
    Clip& makeClip(Clip& root);
    void showFrame(std::string_view label);
    void showStart();
    /// Starts a new game, whatever was saved.
    void playfn1();
    /// The end screen's replay: back to the start screen, with nothing to continue.
    void playagnfn();
    void play();
    void end();

    const LevelTable& table_;
    std::shared_ptr<const Bundle> bundle_;
    int WalkThrough_url_no_; ///< The level's number, as the shell gave it.
    Library library_;
    LevelContext context_;
    LevelData data_;
    PlayScreen* play_ = nullptr; ///< On the frame "game" only. A clip of that frame owns it.
};

} // namespace qm
