#pragma once

#include "platform/Adverts.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Links.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Share.h"
#include "platform/Web.h"

namespace qm {

/// All that the game knows of the world outside. Only the place that wires the game takes the whole of it; a component
/// takes the services it uses. They all outlive the game.
struct Platform {
    const Settings& settings;
    const Clock& clock;
    Random& random;
    Audio& audio;
    Files& files;
    Web& web;
    Links& links;
    Share& share;
    Device& device;
    Adverts& adverts;
    App& app;
};

} // namespace qm
