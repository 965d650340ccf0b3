#pragma once

#include "platform/Adverts.h"
#include "runtime/Signal.h"

namespace qm {

class Lifecycle;
class ShellTimeline;
class Wallet;
struct Settings;

inline constexpr int WATCH_VIDEO_COINS = 5;

/// The game's only advert: a video that the player asks for and is paid to watch. One is kept loaded, and while it
/// shows the game behaves as if it were in the background.
class RewardedVideo {
public:
    RewardedVideo(ShellTimeline& shell, Adverts& adverts, const Settings& settings, Lifecycle& lifecycle,
                  Wallet& wallet);

    /// Shows a video as soon as one is loaded. Without an advertising service it says that there is none.
    void displayIncentivizedAd();

    /// Whether the player is now waiting for a video to open.
    Signal<bool> waiting;
    /// A video was watched to its end, and its coins are in the wallet.
    Signal<> rewarded;
    /// The video has gone, and the game is seen again.
    Signal<> closed;

private:
    void a_startFun();
    void PreloadRewardVideo() { adverts_.load(Rewaredvideoads); }
    void onAdvert(AdvertEvent event);
    void onAdOpened();
    void WatchVideoSuccess();
    void onAdClosed();
    void sayNoVideo();

    ShellTimeline& shell_;
    Adverts& adverts_;
    Lifecycle& lifecycle_;
    Wallet& wallet_;
    std::string appId_;
    std::string Rewaredvideoads; ///< The advert unit.
    bool IWantToSeeVideoNow = false;
    bool titleSeen_ = false;
    Request service_;
    Scope scope_;
};

} // namespace qm
