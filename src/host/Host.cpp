#include "host/Host.h"

#include "runtime/Stage.h"

namespace qm {

// The adverts' callback reads `game_`, which is filled last, so it must not run before the factory
// has returned.
Host::Host(Stage& stage, const HostServices& services, const GameFactory& makeGame)
    : stage_(stage), standIns_(stage, services.files), share_(standIns_, services.copyText),
      adverts_(stage, standIns_, services.device, services.settings.adverts, [this] { game_->activate(); }),
      platform_{.settings = services.settings,
                .clock = services.clock,
                .random = services.random,
                .audio = services.audio,
                .files = services.files,
                .web = services.web,
                .links = services.links,
                .share = share_,
                .device = services.device,
                .adverts = adverts_,
                .app = app_} {
    // The stage would log the failure and go on, but without a game there is nothing to go on with.
    std::exception_ptr failure;
    stage_.dispatch([&] {
        try {
            game_ = makeGame(platform_, stage_);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void Host::activate() {
    stage_.dispatch([this] {
        adverts_.setForeground(true);
        // During an advert the game is not woken here; closing the advert does it through the
        // callback given in the constructor.
        if (!adverts_.showing()) {
            game_->activate();
        }
    });
}

void Host::deactivate() {
    stage_.dispatch([this] {
        adverts_.setForeground(false);
        game_->deactivate();
    });
}

void Host::backKey() {
    stage_.dispatch([this] { adverts_.showing() ? adverts_.close() : game_->backKey(); });
}

} // namespace qm
