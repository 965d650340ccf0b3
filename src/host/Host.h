#pragma once

#include "host/ClipboardShare.h"
#include "host/Game.h"
#include "host/TrailerAdverts.h"
#include "platform/Platform.h"
#include "runtime/Scope.h"

namespace qm {

/// The services in which a window and the driver differ.
struct HostServices {
    const Settings& settings;
    const Clock& clock;
    Random& random;
    Audio& audio;
    Files& files;
    Web& web;
    Links& links;
    Device& device;
    CopyText copyText;
};

/// One run of a game on a stage. It completes the platform with the stand-ins, and makes each call into the game one
/// event. Whoever owns it feeds the stage its time and input, and stops once `ended` says so.
class Host {
public:
    /// Runs the game's first frame. Throws what the factory throws.
    Host(Stage& stage, const HostServices& services, const GameFactory& makeGame);

    void activate();
    void deactivate();
    void backKey();

    GameReport report() const { return game_->report(); }
    bool ended() const { return app_.ended(); }

private:
    Stage& stage_;
    App app_;
    StandIns standIns_;
    ClipboardShare share_;
    TrailerAdverts adverts_;
    Platform platform_;
    std::unique_ptr<Game> game_;
};

} // namespace qm
