#pragma once

#include "runtime/Scope.h"

namespace qm {

class App;
class AssetClassRegistry;
class MainSave;
class SaveBackup;
class ShellTimeline;

/// From launch to the title: the maker's logo, the reading of the main save, the timed splash frames, the loading of
/// the bundles, and the tap-to-start screen. The chain waits for nothing; only the tap waits, for the bundles. A bundle
/// that cannot be loaded is named, and the game can only be quit.
class StartUp {
public:
    StartUp(ShellTimeline& shell, AssetClassRegistry& classes, MainSave& save, SaveBackup& backup, App& app);

private:
    void playLogo();
    void readMainSave();
    void GoToTitle();
    void enterTitleWhenLoaded();
    void reportFailedBundle(const std::string& file);

    ShellTimeline& shell_;
    AssetClassRegistry& classes_;
    MainSave& save_;
    SaveBackup& backup_;
    App& app_;
    Scope scope_;
};

} // namespace qm
