#include "rewards/outreach/CrossPromotion.h"

#include "economy/LinkConfirm.h"
#include "platform/Settings.h"
#include "runtime/Library.h"
#include "runtime/Scroller.h"
#include "runtime/draw/Renderer.h"
#include "shell/Analytics.h"
#include "shell/Sound.h"

namespace qm {
namespace {

/// Slides a strip of posters on by one at a steady beat, for as long as the strip lives.
class Carousel {
public:
    explicit Carousel(Clip& strip) : Mc(strip) {
        // Else each poster would be decoded as it slides in.
        prepareAhead(strip.stage(), strip);
        rewind();
        Mc.scope().every(kBeat, [this] { moreFun(); });
    }

private:
    static constexpr Millis kBeat{1500};
    static constexpr Millis kSlide{500};
    /// The strip's x at each stop. The last stop shows the first poster again, so the jump back is not seen.
    static constexpr std::array<double, 8> MArray{-141.9, -424, -709, -989, -1271, -1551, -1837, -2119};

    void moreFun() {
        Mc.scope().tween(Mc, std::chrono::duration<double>(kSlide).count(), {.x = MArray.at(Mcount++)});
        if (Mcount == MArray.size()) {
            // By a timer, like the beat: a tween would wait while the app is away, and the beat would not.
            Mc.scope().after(kSlide, [this] { rewind(); });
        }
    }

    void rewind() {
        Mc.stopTweens();
        Mc.setX(MArray.front());
        Mcount = 1;
    }

    Clip& Mc;
    std::size_t Mcount = 1; ///< The current stop, counted from 1.
};

} // namespace

void CrossPromotion::startCarousel(Clip& moreGames) {
    Clip& strip = moreGames["Mc"];
    strip.attach<Carousel>(strip);
    moreGames.onPress([this] {
        sound_.btnSoundFun();
        askForStoreSearch();
    });
}

void CrossPromotion::fillCompletionStrip(Clip& mccs) {
    mccs.removeAddedChildren();
    Clip& strip = mccs.addChild(classes_.getClass("MoreGames_mc"));
    int number = 0;
    for (const std::string& link : settings_.completionGames) {
        strip["a" + std::to_string(++number)].onPress([this, link] { confirm_.ConfirmFun(link); });
    }
    strip["a5"].onPress([this] { askForStoreSearch(); });
}

void CrossPromotion::wireMapStrip(Clip& strip, const Scroller& scroller, int currentLevel) {
    int number = 0;
    for (const std::string& link : settings_.mapGames) {
        // The cards lie on the strip, so they answer the release: a drag of the strip that begins on one is no tap.
        strip["play_now" + std::to_string(++number)].onClick([this, &scroller, link, currentLevel] {
            if (scroller.isMoved()) {
                return;
            }
            sound_.btnSoundFun();
            GAnalytics_MoreGamesClicked(currentLevel, link);
            confirm_.ConfirmFun(link);
        });
    }
}

void CrossPromotion::askForStoreSearch() {
    confirm_.ConfirmFun(settings_.storeSearch, LinkConfirm::Destination::StoreListing);
}

} // namespace qm
