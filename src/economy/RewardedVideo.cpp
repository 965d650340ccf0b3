#include "economy/RewardedVideo.h"

#include "economy/Wallet.h"
#include "platform/Settings.h"
#include "shell/Lifecycle.h"
#include "shell/ShellTimeline.h"

namespace qm {

RewardedVideo::RewardedVideo(ShellTimeline& shell, Adverts& adverts, const Settings& settings, Lifecycle& lifecycle,
                             Wallet& wallet)
    : shell_(shell), adverts_(adverts), lifecycle_(lifecycle), wallet_(wallet), appId_(settings.advertAppId),
      Rewaredvideoads(settings.advertRewardedUnit), scope_(shell.stage()) {
    shell_.onEnter(ShellFrame::Adverts, scope_, [this] { a_startFun(); });
    shell_.onEnter(ShellFrame::Title, scope_, [this] {
        if (!std::exchange(titleSeen_, true)) {
            PreloadRewardVideo();
        }
    });
}

void RewardedVideo::displayIncentivizedAd() {
    if (!adverts_.supported()) {
        sayNoVideo();
        return;
    }
    waiting.emit(true);
    if (adverts_.ready()) {
        adverts_.show();
    } else {
        IWantToSeeVideoNow = true;
        PreloadRewardVideo();
    }
}

void RewardedVideo::a_startFun() {
    service_ = adverts_.start(appId_, [this](AdvertEvent event) { onAdvert(event); });
}

void RewardedVideo::onAdvert(AdvertEvent event) {
    switch (event) {
    case AdvertEvent::Loaded:
        if (std::exchange(IWantToSeeVideoNow, false) && adverts_.ready()) {
            adverts_.show();
        }
        break;
    case AdvertEvent::Failed:
        // The wait is over: a video that loads later was not asked for.
        IWantToSeeVideoNow = false;
        waiting.emit(false);
        break;
    case AdvertEvent::Opened:
        onAdOpened();
        break;
    case AdvertEvent::Rewarded:
        WatchVideoSuccess();
        break;
    case AdvertEvent::Closed:
        onAdClosed();
        break;
    }
}

void RewardedVideo::onAdOpened() {
    waiting.emit(false);
    lifecycle_.deActivate();
}

void RewardedVideo::WatchVideoSuccess() {
    wallet_.earn(WATCH_VIDEO_COINS);
    rewarded.emit();
}

void RewardedVideo::onAdClosed() {
    waiting.emit(false);
    lifecycle_.continueFun();
    PreloadRewardVideo();
    closed.emit();
}

void RewardedVideo::sayNoVideo() {
    Clip& notice = shell_["noVideoNotice"];
    notice.addFrameScript(1, [&notice] { notice.stop(); });
    notice.gotoAndPlay(2);
}

} // namespace qm
