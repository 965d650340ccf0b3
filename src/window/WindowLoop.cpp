/*
 * Builds the clock, stage, window and services for one game and runs its loop on the calling
 * thread. Each turn draws, sleeps until something is due, brings the stage up to the clock, and
 * then handles SDL's events before the results waiting in the event queue. Signals and queued
 * results reach the sleeping loop as SDL events pushed through the wait. The loop ends when the
 * window is closed or the host has ended.
 */
#include "window/WindowLoop.h"

#include "host/Host.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopLinks.h"
#include "platform/desktop/QuitSignals.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SystemClock.h"
#include "platform/system/CurlWeb.h"
#include "platform/system/DiskFiles.h"
#include "platform/system/Folders.h"
#include "runtime/Stage.h"
#include "window/EventWait.h"
#include "window/Window.h"

#include <SDL.h>

#include <malloc.h>

#include <random>

namespace qm {
namespace {

/// Sleeps until there is input, a result or something due on the stage, handles it, and draws what changed.
class WindowLoop {
public:
    WindowLoop(Window& window, EventWait& wait, Stage& stage, Host& host, EventQueue& events, const Clock& clock)
        : window_(window), wait_(wait), stage_(stage), host_(host), events_(events), clock_(clock) {}

    void run() {
        while (running()) {
            window_.refresh();
            SDL_Event event;
            bool any = wait_.next(event, sleepMs());
            // Time moves on before the input is handled, so a tap after a long sleep meets the
            // stage as it is now, not as it was before the sleep.
            stage_.catchUp(Millis{clock_.steadyMs()});
            // Takes everything SDL has before the next draw, so a burst of mouse moves costs one
            // frame. An event may end the game, so that is checked before each one.
            for (; any && running(); any = SDL_PollEvent(&event)) {
                handle(event);
            }
            // The test comes before `take`, so no result is taken from the queue once the loop is
            // to end.
            while (const EventQueue::Event result = running() ? events_.take() : nullptr) {
                stage_.dispatch(result);
            }
        }
    }

private:
    bool running() const { return !closed_ && !host_.ended(); }

    int sleepMs() const {
        constexpr int kUntilWoken = -1;
        const std::optional<Millis> wake = stage_.nextWakeToShow();
        // With a wake at 5000 and the clock at 4980 this sleeps 20 ms. A wake that is overdue
        // gives 0 rather than a negative number, which would mean no limit.
        return wake ? static_cast<int>(std::clamp<std::int64_t>(wake->count() - clock_.steadyMs(), 0, SDL_MAX_SINT32))
                    : kUntilWoken;
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            // Called directly and not through `setActive`, which would skip it when the window has
            // already lost the focus.
            host_.deactivate();
            closed_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            setActive(event.type == SDL_APP_DIDENTERFOREGROUND);
            break;
        case SDL_WINDOWEVENT:
            handle(event.window);
            break;
        case SDL_MOUSEMOTION:
            stage_.pointer().move(window_.onStage(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handle(event.button);
            break;
        case SDL_KEYDOWN:
            handle(event.key);
            break;
        case SDL_TEXTINPUT:
            stage_.pointer().typeText(event.text.text);
            break;
        }
    }

    void handle(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setActive(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            window_.invalidate();
            break;
        case SDL_WINDOWEVENT_LEAVE:
            stage_.pointer().leave();
            break;
        }
    }

    /// SDL gives the first finger on a touch screen as a mouse too.
    void handle(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) {
            return;
        }
        Pointer& pointer = stage_.pointer();
        const Point at = window_.onStage(event.x, event.y);
        if (event.state == SDL_PRESSED) {
            pointer.press(at);
            return;
        }
        // The release comes first, at the place where the finger was. A mouse goes on hovering
        // after its button is up, but a finger is gone, so a touch also gets `lift`.
        pointer.release(at);
        if (event.which == SDL_TOUCH_MOUSEID) {
            pointer.lift();
        }
    }

    void handle(const SDL_KeyboardEvent& event) {
        switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // A held key sends further key-down events marked as repeats. Going back counts once
            // for each press, while backspace below goes on erasing.
            if (!event.repeat) {
                host_.backKey();
            }
            break;
        case SDLK_BACKSPACE:
            stage_.pointer().eraseLast();
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            stage_.pointer().setFocus(nullptr);
            break;
        }
    }

    void setActive(bool active) {
        // Acts on changes only: coming to the foreground and then gaining the focus activates the
        // host once.
        if (std::exchange(active_, active) != active) {
            active ? host_.activate() : host_.deactivate();
        }
    }

    Window& window_;
    EventWait& wait_;
    Stage& stage_;
    Host& host_;
    EventQueue& events_;
    const Clock& clock_;
    // Starts true, so a first gain of focus does not call `activate`.
    bool active_ = true;
    bool closed_ = false;
};

} // namespace

void playInWindow(const Settings& settings, const GameFactory& makeGame) {
    // A scene's pictures are decoded side by side on several threads, into blocks of some MiB. Left to itself, the
    // allocator soon takes blocks of that size from the threads' pools, which keep them once they are freed: some
    // 30 MiB that the window holds for nothing. Above this size every block is mapped for itself and given back.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    QuitSignals::block();
    const SystemClock clock;
    Stage stage;
    Window window(stage);
    EventWait wait(window.handle());
    // The callbacks here and in `events` hold `wait` by reference. It is declared before both, and
    // so destroyed after them.
    const QuitSignals signals([&wait] { wait.push(SDL_QUIT); });

    EventQueue events([&wait] { wait.push(SDL_USEREVENT); });
    Random random(std::random_device{}());
    const Places places = userPlaces(settings);
    SdlAudio audio(places.storage);
    DiskFiles files(events, places);
    CurlWeb web(events, {.caFile = settings.caFile});
    DesktopLinks links;
    DesktopDevice device(events);
    const auto copyText = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };

    // Done before the host is built, so that its constructor already finds the stage at the
    // clock's time.
    stage.catchUp(Millis{clock.steadyMs()});
    // Declared last and so destroyed first, while everything handed to it still exists.
    Host host(stage, {settings, clock, random, audio, files, web, links, device, copyText}, makeGame);
    WindowLoop(window, wait, stage, host, events, clock).run();
}

} // namespace qm
