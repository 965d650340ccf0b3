#include "host/TrailerAdverts.h"

#include "runtime/Clip.h"

namespace qm {
namespace {

using namespace std::chrono_literals;

constexpr Millis kLoadTime = 400ms;
constexpr Millis kFrameTime = 40ms;

} // namespace

Request TrailerAdverts::start(const std::string&, Listener listener) {
    return Request::watching(listener_, std::move(listener));
}

void TrailerAdverts::load(const std::string&) {
    // A second request during the wait is dropped, so one wait gives one answer.
    if (enabled_ && !loading_.active()) {
        loading_ = scope_.after(kLoadTime, [this] {
            if (device_.supported() && !device_.reachable()) {
                tell(AdvertEvent::Failed);
                return;
            }
            ready_ = true;
            tell(AdvertEvent::Loaded);
        });
    }
}

void TrailerAdverts::show() {
    // An advert already on show is tested first, so that the call does not use up the one loaded
    // to follow it.
    if (showing() || !std::exchange(ready_, false)) {
        return;
    }
    advert_ = standIns_.show("Advert", "advert");
    advert_->child("close").onClick([this] { close(); });
    showFrame(1);
    setForeground(foreground_);
    openingUntold_ = true;
    // The opening is told in a later event, after `show` has returned. Should the advert close
    // before that, `close` tells it first, and the flag keeps it from being told twice.
    scope_.after(0ms, [this] { tellOpened(); });
}

void TrailerAdverts::close() {
    tellOpened();
    advert_.remove();
    // The advert is already gone here, and the game is active again before it hears of the
    // closing.
    activate_();
    tell(AdvertEvent::Closed);
}

void TrailerAdverts::setForeground(bool foreground) {
    foreground_ = foreground;
    // Cancelled in either case, so that coming to the foreground twice does not leave two tasks
    // stepping the frames.
    playing_.cancel();
    if (foreground && showing()) {
        playing_ = advert_->scope().every(kFrameTime, [this] { advance(); });
    }
}

void TrailerAdverts::tell(AdvertEvent event) const {
    if (const auto listener = listener_.lock()) {
        (*listener)(event);
    }
}

void TrailerAdverts::tellOpened() {
    if (std::exchange(openingUntold_, false)) {
        tell(AdvertEvent::Opened);
    }
}

void TrailerAdverts::showFrame(int frame) {
    advert_->gotoAndStop(frame);
    const int framesLeft = advert_->frameOf("earned").value() - frame;
    if (framesLeft > 0) {
        // Rounded up: 50 frames left are 2000 ms and show 2, 51 are 2040 ms and show 3, and the
        // last one still shows 1.
        const auto left = std::chrono::ceil<std::chrono::seconds>(framesLeft * kFrameTime);
        advert_->child("countdown").setText(std::to_string(left.count()));
    } else if (framesLeft == 0) {
        tell(AdvertEvent::Rewarded);
    }
}

void TrailerAdverts::advance() {
    if (advert_->currentFrame() < advert_->totalFrames()) {
        showFrame(advert_->currentFrame() + 1);
    } else {
        close();
    }
}

} // namespace qm
