/*
 * Declares the one object through which a level's code reaches the shell. It implements
 * LevelShell, so a level depends on that contract and not on the components behind it. The owner
 * gathers the components in a struct and passes it to the constructor, which registers the object
 * with the host.
 */
#pragma once

#include "contract/LevelShell.h"

namespace qm {

// Declarations are enough here because the components are held by reference; the .cpp includes
// those it calls.
class CurrentLevel;
class DailyMissions;
class EarnCoinsPanel;
class HelpCounters;
class HelpPages;
class LevelCompletion;
class LevelHost;
class Links;
class SkipLevelDialog;
class Sound;
struct Progress;
struct Settings;

/// The shell as a level sees it. It holds nothing: each request goes to the component that answers it.
class LevelServices final : public LevelShell {
public:
    // References only, so all of them must be bound when the struct is made, and each component
    // has to outlive the LevelServices built from it.
    struct Components {
        const Library& classes;
        const Settings& settings;
        Links& links;
        Sound& sound;
        // Const, so levels can read progress through this class, while changes to it go through
        // the completion and the host.
        const Progress& progress;
        CurrentLevel& level;
        LevelHost& host;
        LevelCompletion& completion;
        HelpCounters& help;
        HelpPages& pages;
        EarnCoinsPanel& earnPanel;
        SkipLevelDialog& skipDialog;
        DailyMissions& missions;
    };

    /// Offers itself to the host.
    explicit LevelServices(const Components& components);

    const Library& classes() const override { return to_.classes; }

    void playEffect(std::string_view className) override;
    void playMusic(std::string_view className) override;
    void soundOff() override;
    bool effctsound() const override;

    std::shared_ptr<Record> savedGame(int level) override;
    void storeData1(std::shared_ptr<Record> record) override;

    void reduceHint() override;
    void reduceSkip() override;
    void reduceWalk() override;
    void AchieveFun1(int PuzzCompleteCount) override;
    void AchieveFun17(int ObjCollectCount) override;
    int TotalSkipCount() const override;
    int TotalWalkCount() const override;

    std::string walkthroughSite() const override;
    void NativerUrl(const std::string& address) override;

    bool levelComplete() const override;
    void shared_object(int level, int starCount, int timeValue) override;
    void MainMenu(LevelExit exit) override;
    void startNextLevel() override;

    void gameearn_reset() override;
    void gameearn_reset1() override;
    void levelSkip_Main() override;
    void rateusFun() override;
    void walkthroughFun() override;
    void deductSkiplevelkeys(HelpAnswer answer) override;
    void skippuzzlefun(int level, int puzzle) override;

private:
    // A copy of the references, so the struct passed to the constructor may be a temporary.
    Components to_;
};

} // namespace qm
