/*
 * Brings a level's bundle from one of two sources to the same opener. A packaged level is read
 * from the app's files once its animation has played through; another is downloaded while a
 * display follows the percentage. Both ways end in start(), or in showFailure() with buttons to
 * retry or go home. `level_` and `opener_` are kept from load(), so that a retry can repeat the
 * attempt without the caller. One `request_` serves both ways.
 */
#include "screens/level/LevelLoader.h"

#include "platform/Log.h"
#include "runtime/amf/Record.h"
#include "shell/Analytics.h"
#include "shell/AssetClassRegistry.h"

#include <algorithm>

namespace qm {
namespace {

constexpr int kPackagedLevels = 3;
// 64 << 20 is 67,108,864 bytes, the limit given with each download.
constexpr std::size_t kDownloadCap = 64 << 20;
constexpr Millis kWeakConnection{30'000};
constexpr const char* kBundleStem = "Kestrel_";

} // namespace

LevelLoader::LevelLoader(ShellTimeline& shell, MainSave& save, Files& files, Web& web, const Settings& settings)
    : shell_(shell), files_(files), web_(web), settings_(settings), versions_(save),
      serverfile_path(settings.assetServer + "/quillmark_assets/assets/" + kBundleStem), scope_(shell.stage()) {
    // Entering another frame cancels the request, so that a late answer cannot open a level on a
    // screen that has moved on.
    shell_.entered.connect(scope_, [this](ShellFrame) { request_.cancel(); });
}

void LevelLoader::load(int level, Opener open) {
    level_ = level;
    opener_ = std::move(open);
    shell_.place("bgpanel_mc", "bgmc", {});
    // The choice is made at the click, from `level_`, so the one button serves both ways of
    // loading.
    shell_["refresBtn"].onClick([this] { isPackaged(level_) ? refFunOffline() : refFun(); });
    shell_["homebtn"].onClick([this] { gaveUp.emit(); });
    // However long the load takes, the player may give up on it.
    shell_["mapbtn"].onClick([this] { gaveUp.emit(); });
    shell_["mapbtn"].show();

    if (isPackaged(level_)) {
        Clip& animation = shell_["OffLoader"];
        // The read hangs on the animation's last frame, so a packaged level never opens before the
        // animation has played to its end.
        animation.addFrameScript(animation.totalFrames(), [this, &animation] {
            animation.stop();
            gameload();
        });
        animation.show();
        animation.gotoAndPlay(2);
    } else {
        // The timer only brings up a notice and leaves the download running. It belongs to the
        // shell's visit to this frame.
        drive = shell_.visit().after(kWeakConnection, [this] { myDelayedFunction(); });
        jusDisplay();
    }
}

bool LevelLoader::isPackaged(int level) {
    return level <= kPackagedLevels;
}

std::string LevelLoader::bundleName() const {
    return numberedKey(kBundleStem, level_);
}

void LevelLoader::gameload() {
    const Files::Path strUrl = files_.places().levels / bundleName().append(kBundleExtension);
    request_ = files_.mapAsync(strUrl, kMaxBundleBytes, [this](Files::Mapped file) {
        shell_["OffLoader"].hide();
        file ? loadCompleOffline(*file) : ErrorLoadingOffline(file.error());
    });
}

void LevelLoader::loadCompleOffline(const std::shared_ptr<const MappedFile>& file) {
    // loadBundle() may fail to make a bundle, or the opener may fail to start it. The start()
    // overload for LoadedBundle folds both into one status, so one check covers them.
    if (const Status started = start(loadBundle(file)); !started) {
        ErrorLoadingOffline(started.error());
    }
}

void LevelLoader::ErrorLoadingOffline(const std::string& reason) {
    showFailure("packaged", reason);
}

void LevelLoader::refFunOffline() {
    setFailureVisible(false);
    gameload();
}

void LevelLoader::jusDisplay() {
    shell_["OnLoader"].gotoAndStop(1);
    shell_["OnLoader"].show();
    const std::string urlString = serverfile_path + std::to_string(level_).append(kBundleExtension);
    const auto done = [this](Result<Bytes> bytes) {
        // Stopped first, whatever the outcome, so that the weak-connection notice cannot come up
        // once the download has ended.
        drive.cancel();
        shell_["OnLoader"].hide();
        bytes ? jusDisplayloadComple(std::move(*bytes)) : jusDisplayError(bytes.error());
    };
    request_ = web_.get({
        .url = urlString,
        .cap = kDownloadCap,
        .done = done,
        .progress = [this](std::size_t loaded, std::size_t total) { jusDisplayprogress(loaded, total); },
    });
}

void LevelLoader::jusDisplayprogress(std::size_t loaded, std::size_t total) {
    // The divisor is at least 1, so an unknown total of 0 does no harm. 3,000 of 12,000 bytes give
    // 25; 500 bytes of total 0 give 50,000, which the next line caps at 100.
    const std::size_t percent = loaded * 100 / std::max<std::size_t>(total, 1);
    shell_["OnLoader"].gotoAndStop(static_cast<int>(std::min<std::size_t>(percent, 100)));
}

void LevelLoader::jusDisplayloadComple(Bytes bytes) {
    const std::string name = bundleName();
    // The name and the lowest acceptable version go into the check, so a bundle published under
    // another name or at an older version is refused before any of its code runs.
    const Result<PublishedBundle> published =
        loadPublishedBundle(std::move(bytes), name, settings_.publisherKey, versions_.oldest(name));
    const Status started = published ? start(published->bundle) : Failure{published.error()};
    if (!started) {
        jusDisplayError(started.error());
        return;
    }
    // Noted only after the level has started. A bundle that passes the check but fails to open
    // does not raise the lowest version accepted next time.
    versions_.took(name, published->version);
    GAnalytics_Leve_Loading(level_);
}

void LevelLoader::jusDisplayError(const std::string& reason) {
    showFailure("download", reason);
}

void LevelLoader::refFun() {
    setFailureVisible(false);
    jusDisplay();
}

void LevelLoader::myDelayedFunction() {
    shell_["weak"].show();
}

Status LevelLoader::start(const LoadedBundle& bundle) const {
    return bundle ? start(*bundle) : Failure{bundle.error()};
}

Status LevelLoader::start(const std::shared_ptr<const Bundle>& bundle) const {
    Status started = opener_(bundle);
    // The way back to the map stays on display after a failure, and goes once the level itself has
    // taken over.
    if (started) {
        shell_["mapbtn"].hide();
    }
    return started;
}

void LevelLoader::showFailure(std::string_view kind, const std::string& reason) {
    logLine("Cannot load " + bundleName() + ": " + reason);
    shell_["failmsg"].gotoAndStop(kind);
    // A download that gave up has stopped taking a while.
    shell_["weak"].hide();
    setFailureVisible(true);
}

// The message and its two buttons appear and vanish together. Both retries hide them before they
// start a new attempt.
void LevelLoader::setFailureVisible(bool shown) {
    for (const std::string_view name : {"failmsg", "refresBtn", "homebtn"}) {
        shell_[name].setVisible(shown);
    }
}

} // namespace qm
