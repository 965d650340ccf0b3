#pragma once

#include "runtime/Scope.h"

namespace qm {

class AssetClassRegistry;
class MainSave;
class SaveBackup;
class ShellTimeline;

/// From launch to the title: the maker's logo, the reading of the main save, the timed splash frames, the loading of
/// the bundles, and the tap-to-start screen. The chain waits for nothing; only the tap waits, for the bundles.
class StartUp {
public:
    StartUp(ShellTimeline& shell, AssetClassRegistry& classes, MainSave& save, SaveBackup& backup);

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
    Scope scope_;
};

} // namespace qm
