/*
 * Declares a shell that answers the level's requests with fixed values or writes them down for a
 * test to read. What must survive a restart lies in Notes, which the test owns and the game only
 * refers to. The game itself holds just the clips and the pointer to the running level.
 */
#pragma once

#include "contract/LevelRoot.h"
#include "engine/rules/Item.h"
#include "host/Game.h"
#include "runtime/Library.h"
#include "runtime/amf/Record.h"

namespace qm::test {

// 3 is left out because obj3 is a second stone, so the other items have the numbers of their
// props. Nothing comes right after the last item and closes the range for the level table.
enum ShedItem : Item { Key = 1, Stone, Chest = 4, Crank, Nothing };

/// A small level that uses every part of the engine, under a shell that only notes what it is asked.
class ShedGame final : public Game, public LevelShell {
public:
    /// What the shell keeps and has been told. It outlives the game, as a save file does.
    struct Notes {
        // The level gets this same record from savedGame() and can put another in its place
        // through storeData1(), so hold the Notes rather than a copy of this pointer.
        std::shared_ptr<Record> saved = std::make_shared<Record>();
        std::vector<std::string> calls;
        CommonCode common;
        bool musicPlaying = false;
        bool skipPaid = false;
        // The answer to a request to skip the level is kept here and not given. A test can so
        // refuse it, grant it, or call it again after the level has gone.
        HelpAnswer skipAnswer;
    };

    ShedGame(Stage& stage, Notes& notes);

    void activate() override;
    void deactivate() override;
    void backKey() override {}
    GameReport report() const override;

    const Library& classes() const override { return classes_; }
    void playEffect(std::string_view) override {}
    void playMusic(std::string_view) override { notes_.musicPlaying = true; }
    void soundOff() override { notes_.musicPlaying = false; }
    // Fixed, so the mute button has to be checked on common.effctsound instead.
    bool effctsound() const override { return true; }
    std::shared_ptr<Record> savedGame(int) override { return notes_.saved; }
    void storeData1(std::shared_ptr<Record> record) override { notes_.saved = std::move(record); }
    void reduceHint() override { note("hint"); }
    void reduceSkip() override { note("skip"); }
    void reduceWalk() override { note("solution"); }
    void AchieveFun1(int) override { note("solved"); }
    void AchieveFun17(int) override { note("collected"); }
    int TotalSkipCount() const override { return 0; }
    int TotalWalkCount() const override { return 0; }
    std::string walkthroughSite() const override { return "site"; }
    void NativerUrl(const std::string& address) override { note(address); }
    bool levelComplete() const override { return notes_.skipPaid; }
    void shared_object(int level, int starCount, int timeValue) override;
    void MainMenu(LevelExit exit) override;
    void startNextLevel() override { note("next"); }
    void gameearn_reset() override { note("earn coins"); }
    void gameearn_reset1() override { note("earn gems"); }
    void levelSkip_Main() override {}
    void rateusFun() override { note("rate"); }
    void walkthroughFun() override { note("walkthrough"); }
    void deductSkiplevelkeys(HelpAnswer answer) override { notes_.skipAnswer = std::move(answer); }
    void skippuzzlefun(int, int) override {}

private:
    void note(std::string call) { notes_.calls.push_back(std::move(call)); }

    Notes& notes_;
    Library classes_;
    ClipRef root_;
    // Points to a level among the clips under root_, and is valid only as long as those stand.
    RunningLevel* level_ = nullptr;
};

} // namespace qm::test
