#include "window/EventWait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace qm {
namespace {

_XDisplay* displayOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 ? info.info.x11.display
                                                                                           : nullptr;
}

} // namespace

EventWait::EventWait(SDL_Window* window) : display_(displayOf(window)) {
    if (display_) {
        wakes_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (wakes_ < 0) {
            display_ = nullptr;
        }
    }
}

EventWait::~EventWait() {
    if (wakes_ >= 0) {
        close(wakes_);
    }
}

void EventWait::push(unsigned type) {
    SDL_Event event{.type = type};
    SDL_PushEvent(&event);
    if (wakes_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wakes_, &one, sizeof one);
    }
}

bool EventWait::next(SDL_Event& event, int ms) {
    return display_ ? nextFromTheDisplay(event, ms) : SDL_WaitEventTimeout(&event, ms) == 1;
}

bool EventWait::nextFromTheDisplay(SDL_Event& event, int ms) {
    // What SDL made of the display's news already, and what the connection has read while waiting for an answer, as
    // when the window was shown: neither would wake the poll below. This reads the connection once.
    if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) && XEventsQueued(display_, QueuedAfterFlush) == 0) {
        pollfd sources[] = {{ConnectionNumber(display_), POLLIN, 0}, {wakes_, POLLIN, 0}};
        if (poll(sources, 2, ms) <= 0) {
            return false;
        }
        if (sources[1].revents & POLLIN) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t read = ::read(wakes_, &count, sizeof count);
        }
    }
    return SDL_PollEvent(&event) == 1;
}

} // namespace qm
