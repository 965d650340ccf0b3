#pragma once

#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/Web.h"
#include "runtime/bundle/BundleLoader.h"
#include "shell/AcceptedVersions.h"
#include "shell/ShellTimeline.h"

namespace qm {

/// Fetches a level's bundle behind the loading displays: the first levels from the app's files, the others from the
/// asset server, anew each time. A download must be signed at a version no lower than the last one taken under its
/// name. Whatever goes wrong ends on the failure display, with the reason on standard error.
class LevelLoader {
public:
    /// Starts the level in a bundle that has passed every check, or says why it could not.
    using Opener = std::function<Status(const std::shared_ptr<const Bundle>&)>;

    LevelLoader(ShellTimeline& shell, MainSave& save, Files& files, Web& web, const Settings& settings);

    /// The shell has just entered the level's frame. Leaving that frame drops the load.
    void load(int level, Opener open);

    /// The player has chosen the way back to the map, while the level loads or after it failed.
    Signal<> gaveUp;

    /// Whether the level comes with the app, and not from the asset server.
    static bool isPackaged(int level);

private:
    // A packaged level: the read, its two outcomes and the retry.
    void gameload();
    void loadCompleOffline(const std::shared_ptr<const MappedFile>& file);
    void ErrorLoadingOffline(const std::string& reason);
    void refFunOffline();

    // The same for a download.
    void jusDisplay();
    void jusDisplayprogress(std::size_t loaded, std::size_t total);
    void jusDisplayloadComple(Bytes bytes);
    void jusDisplayError(const std::string& reason);
    void refFun();
    void myDelayedFunction(); ///< Tells of a weak connection.

    std::string bundleName() const;
    Status start(const LoadedBundle& bundle) const;
    Status start(const std::shared_ptr<const Bundle>& bundle) const;
    /// `kind` is the label of the wording to show.
    void showFailure(std::string_view kind, const std::string& reason);
    void setFailureVisible(bool shown);

    ShellTimeline& shell_;
    Files& files_;
    Web& web_;
    const Settings& settings_;
    AcceptedVersions versions_;
    std::string serverfile_path; ///< A download's address, up to the level's number.
    int level_ = 0;
    Opener opener_;
    Task drive; ///< Counts down to the notice of a weak connection.
    Request request_;
    Scope scope_;
};

} // namespace qm
