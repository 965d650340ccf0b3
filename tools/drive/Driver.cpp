/*
 * Drives a game that lives in one replaceable `Run`, with its stage, clock and services. Apart
 * from `restart`, the actions go through `act`, which does nothing on an ended app and afterwards
 * throws the first error that the stage raised. Only `wait` moves the clock on, hopping from one
 * wake of the stage to the next and handling the queued events before each hop. The options, the
 * factory and the outbox lie outside the `Run`, so they outlast the kill in `restart`.
 */
#include "drive/Driver.h"

#include "drive/Finger.h"
#include "host/Host.h"
#include "platform/system/DiskFiles.h"
#include "platform/system/Folders.h"
#include "runtime/draw/Renderer.h"

namespace qm {
namespace {

/// Work that takes longer than this in real time stays pending while the clock goes on.
constexpr std::chrono::seconds kPatience{5};

Places placesOf(const DriverOptions& options) {
    Places places = placesUnder(options.home, options.settings);
    if (!options.bundles.empty()) {
        places.bundles = options.bundles;
    }
    return places;
}

} // namespace

/// Everything that a kill takes with it.
struct Driver::Run {
    Run(const DriverOptions& options, const GameFactory& makeGame, Outbox& outbox)
        : clock(stage, options.clock), random(options.seed), audio(outbox), files(events, placesOf(options)),
          web(events, {.caFile = options.settings.caFile, .loopbackOnly = true, .stall = options.stalledTransfer}),
          links(outbox), device(events, web, options.device, options.network) {
        // The folder, the permission and the error handler are ready before the host starts the
        // game, so its first frame finds them and an error raised there is kept.
        std::filesystem::create_directories(files.places().storage);
        files.setPermission(options.permission);
        // An error already held wins: of two raised in one action, the first is the one thrown.
        stage.errorRaised.connect(scope, [this](const std::string& error) { firstError = firstError.value_or(error); });
        const auto copyText = [&outbox](const std::string& text) { outbox.shared.push_back(text); };
        host.emplace(stage,
                     HostServices{options.settings, clock, random, audio, files, device, links, device, copyText},
                     makeGame);
    }

    // Built in this order and destroyed in reverse. The clock takes the stage, the files and the
    // web take the events, and the device takes events and web, so each must come after what it is
    // given.
    EventQueue events;
    Stage stage;
    VirtualClock clock;
    Random random;
    RecordedAudio audio;
    DiskFiles files;
    CurlWeb web;
    RecordedLinks links;
    VirtualDevice device;
    std::optional<std::string> firstError;
    /// Set while the app is away: the frame rate that the game believes in.
    std::optional<int> heldFrameRate;
    Scope scope{stage};
    // Last, so that it is destroyed first, while the stage and the services it was given still
    // exist.
    std::optional<Host> host;
};

// `Run` is built from the members, since the parameters have been moved from by then.
Driver::Driver(DriverOptions options, GameFactory makeGame)
    : options_(std::move(options)), makeGame_(std::move(makeGame)),
      run_(std::make_unique<Run>(options_, makeGame_, outbox_)) {}

Driver::~Driver() = default;

// Takes the error out as it throws it, so that it is thrown once. It goes before the test for the
// end, which would hide the reason.
void Driver::check() {
    if (const std::optional<std::string> error = std::exchange(run_->firstError, {})) {
        throw DriveError(*error);
    }
    if (ended()) {
        throw DriveError("the app has ended");
    }
}

// An action that ends the app without an error succeeds; the next one is skipped and throws in
// `check`. An error left over from earlier does not stop the action, but is thrown after it.
void Driver::act(const Action& action) {
    if (!ended()) {
        action();
        if (ended() && !run_->firstError) {
            return;
        }
    }
    check();
}

void Driver::wait(Millis time) {
    act([&] {
        const Millis end = stage().now() + time;
        for (settle(); !ended(); settle()) {
            const std::optional<Millis> wake = stage().nextWake();
            // With an end at 1100 and wakes at 1040 and 1120, the clock goes to 1040, settles, and
            // then goes to 1100 in one step. A wake exactly at the end still gets its turn.
            if (!wake || *wake > end) {
                stage().advanceTo(end);
                break;
            }
            stage().advanceTo(*wake);
        }
    });
}

void Driver::settle() {
    // An event may end the app, so that is asked anew before each one.
    while (const EventQueue::Event event = ended() ? nullptr : run_->events.await(kPatience)) {
        stage().dispatch(event);
    }
    holdFramesWhileAway();
}

// Moves a rate that the game has set into `heldFrameRate` and stops the frames. A rate of 0 is not
// taken over, so a second call leaves a held 30 as it is.
void Driver::holdFramesWhileAway() {
    if (run_->heldFrameRate && stage().frameRate() > 0) {
        run_->heldFrameRate = stage().frameRate();
        stage().setFrameRate(0);
    }
}

std::optional<Point> Driver::reach(std::string_view tail) const {
    Finger finger(stage());
    // A topmost match that is covered gives way to one further down.
    for (const Clip* match : clipsAt(stage(), tail)) {
        if (const std::optional<Point> point = finger.reach(*match)) {
            return point;
        }
    }
    return std::nullopt;
}

Point Driver::pointOf(std::string_view tail) const {
    if (const std::optional<Point> point = reach(tail)) {
        return *point;
    }
    // Throws its own error when nothing matches, so the message below is about a clip that shows
    // but cannot be tapped.
    const Clip& match = clip(tail);
    const std::string taker = stage().pointer().targetAt(match.stageBounds().centre()).path();
    throw DriveError("no tap reaches " + match.path() + "; one on its middle goes to " +
                     (taker.empty() ? "the stage" : taker));
}

Clip& Driver::clip(std::string_view tail) const {
    const std::vector<Clip*> matches = clipsAt(stage(), tail);
    if (matches.empty()) {
        throw DriveError("no clip " + std::string(tail) + " is showing on \"" + report().screen + '"');
    }
    return *matches.front();
}

void Driver::tap(Point at) {
    act([&] {
        Pointer& pointer = stage().pointer();
        pointer.press(at);
        // The press alone may have ended the app.
        if (!ended()) {
            pointer.release(at);
            pointer.lift();
        }
    });
}

void Driver::press(Point at) {
    act([&] { stage().pointer().press(at); });
}

void Driver::move(Point to) {
    act([&] { stage().pointer().move(to); });
}

void Driver::release(Point at) {
    act([&] {
        stage().pointer().release(at);
        stage().pointer().lift();
    });
}

void Driver::backKey() {
    act([&] { run_->host->backKey(); });
}

void Driver::type(std::string_view text) {
    act([&] {
        if (!stage().pointer().focused()) {
            throw DriveError("no text field has the focus");
        }
        stage().pointer().replaceText(text);
    });
}

void Driver::away() {
    act([&] {
        run_->host->deactivate();
        // Even a 0 marks the app as away. A rate that is already held stays when `away` is called
        // twice.
        run_->heldFrameRate = run_->heldFrameRate.value_or(0);
        holdFramesWhileAway();
    });
}

void Driver::comeBack() {
    act([&] {
        // Takes in a rate that the game has set since the last settling, so that the newest one is
        // given back.
        holdFramesWhileAway();
        if (const std::optional<int> rate = std::exchange(run_->heldFrameRate, {})) {
            stage().setFrameRate(*rate);
        }
        run_->host->activate();
    });
}

void Driver::setNetwork(bool on) {
    act([&] {
        // Kept in the options too, so that a restarted app finds the network as it was left.
        options_.network = on;
        stage().dispatch([&] { run_->device.setReachable(on); });
    });
}

void Driver::setPermission(bool granted) {
    act([&] {
        options_.permission = granted;
        files().setPermission(granted);
    });
}

void Driver::restart(Millis downtime) {
    // Read before the reset, as the clock goes with the old `Run`. That one is gone before the new
    // one opens the same home. Not being under `act`, this also works on an ended app.
    options_.clock = wallMs() + downtime.count();
    run_.reset();
    run_ = std::make_unique<Run>(options_, makeGame_, outbox_);
    check();
}

void Driver::shot(const std::filesystem::path& file) {
    act([&] {
        if (!Screenshot(stage()).savePng(file)) {
            throw DriveError("cannot write " + file.string());
        }
    });
}

bool Driver::ended() const {
    return run_->host->ended();
}

GameReport Driver::report() const {
    return run_->host->report();
}

std::vector<std::string> Driver::loops() const {
    return run_->audio.loops();
}

std::int64_t Driver::wallMs() const {
    return run_->clock.wallMs();
}

Stage& Driver::stage() const {
    return run_->stage;
}

DiskFiles& Driver::files() const {
    return run_->files;
}

} // namespace qm
