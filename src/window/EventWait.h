#pragma once

struct _XDisplay;
struct SDL_Window;
union SDL_Event;

namespace qm {

/// Sleeps until SDL has an event, another thread wakes it, or a time comes.
///
/// On X11 it sleeps on the display's connection itself, and asks SDL for events only when the server has sent some.
/// SDL's own wait reads the connection some fifteen times at every wake, news or not: at 24 frames a second, a tenth of
/// a percent of a core on a screen that moves. Elsewhere it is SDL's wait.
class EventWait {
public:
    explicit EventWait(SDL_Window* window);
    ~EventWait();
    EventWait(const EventWait&) = delete;
    EventWait& operator=(const EventWait&) = delete;

    /// Puts an event of `type` in SDL's queue and wakes the wait. Safe on any thread.
    void push(unsigned type);

    /// The next event, or false once `ms` have passed (-1: no limit) or when something woke the wait that was not one.
    bool next(SDL_Event& event, int ms);

private:
    bool nextFromTheDisplay(SDL_Event& event, int ms);

    _XDisplay* display_ = nullptr;
    int wakes_ = -1; ///< An eventfd, only beside a display.
};

} // namespace qm
