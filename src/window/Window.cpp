/*
 * Opens the SDL window and shows the stage in it through a software surface. Each refresh lets the
 * renderer repaint what changed, sends only those rectangles to the screen, and then brings the
 * cursor and text input in line with the stage's pointer. Drawing goes straight into the window's
 * surface when its pixel format suits the renderer, and otherwise through a back buffer. Places in
 * the window become stage units by a separate scale for each axis.
 */
#include "window/Window.h"

#include "runtime/Stage.h"

#include <SDL.h>

namespace qm {
namespace {

/// The most of the screen that a new window takes.
constexpr double kScreenShare = 0.9;

[[noreturn]] void failToOpen(const std::string& reason = SDL_GetError()) {
    throw std::runtime_error("cannot open a window: " + reason);
}

/// As large as fits the screen, in quarter steps of the stage's size. On all but the finest screens that stops at the
/// size the art was baked for, where it is sharpest and is drawn fastest.
SDL_Window* openWindow() {
    // The stage's own size stands in if SDL cannot tell the bounds; the room is then 0.9, which
    // rounds down to 0.75.
    SDL_Rect screen{0, 0, static_cast<int>(kStageWidth), static_cast<int>(kStageHeight)};
    SDL_GetDisplayUsableBounds(0, &screen);
    const double room = kScreenShare * std::min(screen.w / kStageWidth, screen.h / kStageHeight);
    const double limit = room >= 2 * kBakeScale - 0.5 ? 1.5 * kBakeScale : kBakeScale;
    // Rounds down to a quarter, so the window never outgrows its share through rounding: a room of
    // 1.37 gives floor(5.48) / 4 = 1.25. The lower bound of 0.5 wins even where the screen has
    // less room.
    const double scale = std::clamp(std::floor(room * 4) / 4, 0.5, limit);
    return SDL_CreateWindow("Quillmark", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(kStageWidth * scale), static_cast<int>(kStageHeight * scale),
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

Window::Sdl::Sdl() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Quillmark");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        failToOpen();
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL can fall back to this driver by itself, and the game would then run unseen. It is
    // accepted only when asked for by the hint. The destructor does not run for a constructor that
    // throws, hence the SDL_Quit here.
    if (driver == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_Quit();
        failToOpen("there is no display");
    }
    if (driver == "x11") {
        // Else the window's surface quietly gets an OpenGL context: 100 MiB and 180 ms for nothing.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

Window::Sdl::~Sdl() {
    SDL_Quit();
}

Window::Window(Stage& stage)
    : stage_(stage), renderer_(stage), window_(openWindow(), SDL_DestroyWindow), hand_(nullptr, SDL_FreeCursor),
      backBuffer_(nullptr, SDL_FreeSurface) {
    if (!window_ || !SDL_GetWindowSurface(window_.get())) {
        failToOpen();
    }
    hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
}

void Window::refresh() {
    draw();
    if (const bool hand = stage_.pointer().showsHand(); std::exchange(showsHand_, hand) != hand) {
        SDL_SetCursor(hand ? hand_.get() : SDL_GetDefaultCursor());
    }
    followKeyboardFocus();
}

void Window::draw() {
    // Asked for anew at every draw, because a resize makes the former surface invalid.
    SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
    if (!screen || SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) {
        return;
    }
    SDL_Surface& canvas = canvasFor(*screen);
    std::vector<SDL_Rect> damage;
    for (const PixelRect& box : renderer_.draw({canvas.pixels, canvas.w, canvas.h, canvas.pitch})) {
        SDL_Rect& rect = damage.emplace_back(SDL_Rect{box.x, box.y, box.width, box.height});
        if (&canvas != screen) {
            SDL_BlitSurface(&canvas, &rect, screen, &rect);
        }
    }
    if (!damage.empty()) {
        SDL_UpdateWindowSurfaceRects(window_.get(), damage.data(), static_cast<int>(damage.size()));
    }
}

SDL_Surface& Window::canvasFor(SDL_Surface& screen) {
    if (screen.format->format == SDL_PIXELFORMAT_XRGB8888) {
        return screen;
    }
    if (!backBuffer_ || backBuffer_->w != screen.w || backBuffer_->h != screen.h) {
        backBuffer_.reset(SDL_CreateRGBSurfaceWithFormat(0, screen.w, screen.h, 32, SDL_PIXELFORMAT_XRGB8888));
        // A new buffer holds no earlier picture, so the renderer must paint all of it. `draw`
        // calls this before it renders, so that happens in the same frame.
        invalidate();
    }
    if (!backBuffer_) {
        throw std::runtime_error(SDL_GetError());
    }
    return *backBuffer_;
}

void Window::followKeyboardFocus() {
    const Clip* field = stage_.pointer().focused();
    if (field && !SDL_IsTextInputActive()) {
        // An input method shows its candidates beside this box.
        const Point scale = pixelsPerUnit();
        const Rect box = Matrix::scaling(scale.x, scale.y).map(field->stageBounds());
        const SDL_Rect rect{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                            static_cast<int>(box.height)};
        SDL_SetTextInputRect(&rect);
        SDL_StartTextInput();
    } else if (!field && SDL_IsTextInputActive()) {
        SDL_StopTextInput();
    }
}

Point Window::onStage(int x, int y) const {
    const Point scale = pixelsPerUnit();
    // The half aims at the middle of the pixel: at two pixels per unit, x = 10 becomes 10.5 / 2 =
    // 5.25.
    return {(x + 0.5) / scale.x, (y + 0.5) / scale.y};
}

Point Window::pixelsPerUnit() const {
    int width = 1;
    int height = 1;
    // This is the size in window coordinates, in which mouse events come too. On a high-density
    // screen the surface may have more pixels than that.
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {width / kStageWidth, height / kStageHeight};
}

} // namespace qm
