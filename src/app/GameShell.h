/*
 * Holds all the components by value in a single object behind the `Game` interface, which is why
 * their full types are included here. Calls from outside are passed on to single members, while
 * the dealings between members are set up once by the connect functions. C++ builds members in the
 * order of declaration, whatever the initializer list says, and destroys them in reverse, so
 * moving a line here can hand a component a reference to one that is not yet built.
 */
#pragma once

#include "economy/EarnCoinsPanel.h"
#include "economy/HelpCounters.h"
#include "economy/HelpPages.h"
#include "economy/LinkConfirm.h"
#include "economy/RewardedVideo.h"
#include "economy/SkipLevelDialog.h"
#include "economy/Wallet.h"
#include "host/Game.h"
#include "rewards/NoticePopup.h"
#include "rewards/missions/DailyMissions.h"
#include "rewards/missions/MissionDay.h"
#include "rewards/missions/MissionListPanel.h"
#include "rewards/outreach/CrossPromotion.h"
#include "rewards/outreach/Promotion.h"
#include "rewards/outreach/RatingPrompt.h"
#include "rewards/outreach/SupportMail.h"
#include "rewards/treasure/ShelfScreen.h"
#include "rewards/treasure/TreasureAward.h"
#include "rewards/treasure/TreasurePopup.h"
#include "rewards/treasure/Treasury.h"
#include "screens/ProfileScreen.h"
#include "screens/TitleScreen.h"
#include "screens/level/HandOver.h"
#include "screens/level/LevelCompletion.h"
#include "screens/level/LevelHost.h"
#include "screens/level/LevelLoader.h"
#include "screens/level/LevelServices.h"
#include "screens/map/LevelMapScreen.h"
#include "screens/news/NewsFeed.h"
#include "screens/news/NewsScreen.h"
#include "screens/story/Comics.h"
#include "screens/story/StoryPage.h"
#include "shell/AssetClassRegistry.h"
#include "shell/BackupScreen.h"
#include "shell/CurrentLevel.h"
#include "shell/ExitPanel.h"
#include "shell/LanguageChoice.h"
#include "shell/LanguageScreen.h"
#include "shell/Lifecycle.h"
#include "shell/NetworkNotice.h"
#include "shell/SaveNotice.h"
#include "shell/SettingsScreen.h"
#include "shell/ShellTimeline.h"
#include "shell/Sound.h"
#include "shell/StartUp.h"
#include "shell/UpdateCheck.h"
#include "shell/save/CompletionSet.h"
#include "shell/save/LevelSaves.h"
#include "shell/save/MainSave.h"
#include "shell/save/SaveBackup.h"
#include "shell/save/SaveFiles.h"

namespace qm {

/// The whole game: it owns every component and connects the news that travels upwards between them.
class GameShell final : public Game {
public:
    /// Runs the first frame. Throws when the main bundle cannot be loaded.
    GameShell(Platform& platform, Stage& stage);
    // Written out because `commonObj` is a reference: the object behind it does not go away with
    // the shell and has to be reset.
    ~GameShell() override;

    void activate() override { lifecycle_.Activate(); }
    void deactivate() override { lifecycle_.deActivate(); }
    // The back key enters the exit panel by `buttonPressed`, the title's exit button by
    // `buttonPressed1`.
    void backKey() override { exitPanel_.buttonPressed(); }
    GameReport report() const override;

private:
    void connect();
    void connectEconomy();
    void connectMissions();
    void connectTreasure();
    // Takes the platform as an argument because the shell keeps no reference to it after
    // construction.
    void connectScreens(Platform& platform);
    void connectOutreach();

    // Each member may use those above it, and they act on entering a frame in this order.
    CommonCode& commonObj;
    // The timeline is built from this registry, and nearly everything below is built from the
    // timeline.
    AssetClassRegistry classes_;
    ShellTimeline shell_;

    // The saves form a chain: the files carry the main save and the level saves, the main save
    // carries completion and progress, and the backup needs both files and main save.
    SaveFiles saveFiles_;
    MainSave save_;
    CompletionSet completed_;
    Progress progress_;
    LevelSaves levelSaves_;
    SaveBackup backup_;

    // Stands this early, empty until a level runs, so that the lifecycle, the wallet and the
    // dialogs can refer to it long before the host is built.
    CurrentLevel level_;
    Sound sound_;
    LanguageChoice language_;
    StartUp startUp_;
    Lifecycle lifecycle_;
    ExitPanel exitPanel_;
    NetworkNotice networkNotice_;
    SaveNotice saveNotice_;
    UpdateCheck updateCheck_;
    SettingsScreen settingsScreen_;
    LanguageScreen languageScreen_;
    BackupScreen backupScreen_;

    Wallet wallet_;
    HelpCounters help_;
    LinkConfirm linkConfirm_;
    HelpPages helpPages_;
    // The video pays into the wallet, the earn panel offers the video, and the skip dialog falls
    // back on the earn panel, hence this order.
    RewardedVideo video_;
    EarnCoinsPanel earnPanel_;
    SkipLevelDialog skipDialog_;

    // Shared by the missions, the treasure award, the shelf and the map.
    NoticePopup notice_;
    MissionDay day_;
    DailyMissions missions_;
    MissionListPanel missionList_;
    Treasury treasury_;
    TreasurePopup treasurePopup_;
    TreasureAward treasureAward_;
    ShelfScreen shelfScreen_;
    Promotion promotion_;
    RatingPrompt rating_;
    SupportMail supportMail_;
    CrossPromotion crossPromotion_;

    Comics comics_;
    StoryPage storyPage_;
    NewsFeed newsFeed_;
    NewsScreen news_;
    ProfileScreen profile_;
    TitleScreen title_;
    LevelMapScreen map_;
    LevelLoader loader_;
    HandOver handOver_;
    LevelHost host_;
    LevelCompletion completion_;
    // Comes after all other components, since it gathers references to many of them, the host and
    // the completion included.
    LevelServices levelServices_;

    // Has to stay last: it is then destroyed first, before the components that the connected
    // lambdas call.
    Scope scope_;
};

} // namespace qm
