#include "screens/level/LevelLoader.h"

#include "platform/Log.h"
#include "runtime/amf/Record.h"
#include "shell/Analytics.h"
#include "shell/AssetClassRegistry.h"

#include <algorithm>

namespace qm {
namespace {

constexpr int kPackagedLevels = 3;
constexpr std::size_t kDownloadCap = 64 << 20;
constexpr Millis kWeakConnection{30'000};
constexpr std::string_view kServerFolder = "/quillmark_assets/assets/";

} // namespace

LevelLoader::LevelLoader(ShellTimeline& shell, Files& files, Web& web, const Settings& settings)
    : shell_(shell), files_(files), web_(web), settings_(settings), scope_(shell.stage()) {
    shell_.entered.connect(scope_, [this](ShellFrame) { request_.cancel(); });
}

void LevelLoader::load(int level, Opener open) {
    level_ = level;
    opener_ = std::move(open);
    shell_.place("bgpanel_mc", "bgmc", {});
    shell_["refresBtn"].onClick([this] { refFun(); });
    shell_["homebtn"].onClick([this] { gaveUp.emit(); });

    if (isPackaged(level_)) {
        Clip& animation = shell_["OffLoader"];
        animation.addFrameScript(animation.totalFrames(), [this, &animation] {
            animation.stop();
            gameload();
        });
        animation.show();
        animation.gotoAndPlay(2);
    } else {
        drive = shell_.visit().after(kWeakConnection, [this] { shell_["weak"].show(); });
        jusDisplay();
    }
}

bool LevelLoader::isPackaged(int level) {
    return level <= kPackagedLevels;
}

std::string LevelLoader::bundleName() const {
    return numberedKey("Kestrel_", level_);
}

void LevelLoader::gameload() {
    request_ = files_.readAsync(files_.places().levels / bundleName().append(kBundleExtension), kMaxBundleBytes,
                                [this](const Result<Bytes>& bytes) { arrive(bytes); });
}

void LevelLoader::jusDisplay() {
    shell_["OnLoader"].gotoAndStop(1);
    shell_["OnLoader"].show();
    request_ = web_.get({
        .url = std::string(settings_.assetServer).append(kServerFolder).append(bundleName()).append(kBundleExtension),
        .cap = kDownloadCap,
        .done = [this](const Result<Bytes>& bytes) { arrive(bytes); },
        .progress = [this](std::size_t loaded, std::size_t total) { jusDisplayprogress(loaded, total); },
    });
}

void LevelLoader::jusDisplayprogress(std::size_t loaded, std::size_t total) {
    const std::size_t percent = loaded * 100 / std::max<std::size_t>(total, 1);
    shell_["OnLoader"].gotoAndStop(static_cast<int>(std::min<std::size_t>(percent, 100)));
}

void LevelLoader::arrive(const Result<Bytes>& bytes) {
    drive.cancel();
    shell_["OffLoader"].hide();
    shell_["OnLoader"].hide();
    if (const Status opened = open(bytes); !opened) {
        logLine("Cannot load " + bundleName() + ": " + opened.error());
        showFailure(true);
    } else if (!isPackaged(level_)) {
        GAnalytics_Leve_Loading(level_);
    }
}

Status LevelLoader::open(const Result<Bytes>& bytes) const {
    if (!bytes) {
        return Failure{bytes.error()};
    }
    const LoadedBundle bundle =
        isPackaged(level_) ? loadBundle(*bytes) : loadSignedBundle(*bytes, bundleName(), settings_.publisherKey);
    return bundle ? opener_(*bundle) : Failure{bundle.error()};
}

void LevelLoader::refFun() {
    showFailure(false);
    if (isPackaged(level_)) {
        gameload();
    } else {
        jusDisplay();
    }
}

void LevelLoader::showFailure(bool shown) {
    for (const std::string_view name : {"failmsg", "refresBtn", "homebtn"}) {
        shell_[name].setVisible(shown);
    }
}

} // namespace qm
