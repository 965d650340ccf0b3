#pragma once

#include "runtime/Geometry.h"
#include "runtime/draw/Renderer.h"

struct SDL_Cursor;
struct SDL_Surface;
struct SDL_Window;

namespace qm {

/// SDL, and a resizable window that shows a stage stretched to fill it.
class Window {
public:
    /// Throws when there is no screen to open it on.
    explicit Window(Stage& stage);

    /// Shows what has changed on the stage, and follows it with the cursor and the keyboard.
    void refresh();

    /// The window has lost its content.
    void invalidate() { renderer_.invalidate(); }

    /// A place in the window, in stage units.
    Point onStage(int x, int y) const;

    SDL_Window* handle() const { return window_.get(); }

private:
    struct Sdl {
        Sdl();
        ~Sdl();
    };

    template <class Handle>
    using Owned = std::unique_ptr<Handle, void (*)(Handle*)>;

    void draw();
    SDL_Surface& canvasFor(SDL_Surface& screen);
    void followKeyboardFocus();
    Point pixelsPerUnit() const;

    Stage& stage_;
    Renderer renderer_;
    Sdl sdl_;
    Owned<SDL_Window> window_;
    Owned<SDL_Cursor> hand_;
    Owned<SDL_Surface> backBuffer_; ///< Only for a screen whose pixels are not laid out as the renderer's.
    bool showsHand_ = false;
};

} // namespace qm
