#pragma once

#include <memory>
#include <string>

#include "frontend/sdl/sdl_subsystem.h"
#include "frontend/window/game_area.h"

struct SDL_Window;

namespace brawn::frontend {

// The game's window and its OpenGL 3.3 core context: portrait, resizable, swapped with vsync
// where the display offers it. The context is made current on creation; with several windows
// (tests make them one after another), makeCurrent() picks the one GL talks to.
class GameWindow {
public:
    struct Settings {
        std::string title = "Brawn";
        int width = 540;
        int height = 960;
        bool vsync = true;
        // With no display, draw into an offscreen window rather than give up.
        bool offscreenWithoutDisplay = false;
    };

    // Throws std::runtime_error ("cannot open a window: ...") when there is no display (and
    // no offscreen window was asked for) or SDL or GL refuse.
    explicit GameWindow(const Settings& settings);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // The picture's size in pixels (larger than windowSize() on high-density screens).
    PixelSize drawableSize() const;
    // The size in the units mouse events come in.
    PixelSize windowSize() const;
    void makeCurrent();
    void swap();

private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const;
    };
    struct ContextDeleter {
        void operator()(void* context) const;
    };

    SdlSubsystem video_;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<void, ContextDeleter> context_;
};

} // namespace brawn::frontend
