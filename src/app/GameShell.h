#pragma once

#include "economy/Wallet.h"
#include "host/Game.h"
#include "rewards/Promotion.h"
#include "shell/AssetClassRegistry.h"
#include "shell/BackupScreen.h"
#include "shell/CurrentLevel.h"
#include "shell/ExitPanel.h"
#include "shell/LanguageChoice.h"
#include "shell/LanguageScreen.h"
#include "shell/Lifecycle.h"
#include "shell/NetworkNotice.h"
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
    ~GameShell() override;

    void activate() override { lifecycle_.Activate(); }
    void deactivate() override { lifecycle_.deActivate(); }
    void backKey() override { exitPanel_.buttonPressed(); }
    GameReport report() const override;

private:
    void connect();

    // Each member may use those above it, and they act on entering a frame in this order.
    CommonCode& commonObj;
    AssetClassRegistry classes_;
    ShellTimeline shell_;

    SaveFiles saveFiles_;
    MainSave save_;
    CompletionSet completed_;
    LevelSaves levelSaves_;
    SaveBackup backup_;

    CurrentLevel level_;
    Sound sound_;
    LanguageChoice language_;
    StartUp startUp_;
    Lifecycle lifecycle_;
    ExitPanel exitPanel_;
    NetworkNotice networkNotice_;
    UpdateCheck updateCheck_;
    SettingsScreen settingsScreen_;
    LanguageScreen languageScreen_;
    BackupScreen backupScreen_;

    Wallet wallet_;

    Promotion promotion_;

    Scope scope_;
};

} // namespace qm
