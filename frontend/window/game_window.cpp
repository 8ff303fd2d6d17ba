/*
 * Brings up SDL video, a window and its GL context in that order, and throws as soon as one of
 * them fails. The members are declared in the same order, so they are torn down in reverse:
 * context, window, then the video subsystem.
 */
#include "frontend/window/game_window.h"

#include <stdexcept>

#include <SDL.h>

#include "frontend/sdl/gl_driver_pin.h"
#include "frontend/sdl/software_renderer_threads.h"
#include "frontend/sdl/video_driver.h"
#include "platform/core/log.h"

namespace brawn::frontend {

namespace {

// Runs inside the initialiser of video_, so the choice of driver is settled before the subsystem
// receives its flag.
std::uint32_t startVideo(bool offscreenWithoutDisplay) {
    spreadSoftwareRendering();
    if (!displayAvailable()) {
        if (!offscreenWithoutDisplay) {
            throw std::runtime_error("cannot open a window: there is no display (no DISPLAY or "
                                     "WAYLAND_DISPLAY is set)");
        }
        useOffscreenDriver();
    }
    return SDL_INIT_VIDEO;
}

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error("cannot open a window: " + what + " (" + SDL_GetError() + ")");
}

} // namespace

void GameWindow::WindowDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void GameWindow::ContextDeleter::operator()(void* context) const {
    SDL_GL_DeleteContext(context);
}

GameWindow::GameWindow(const Settings& settings)
    : video_(startVideo(settings.offscreenWithoutDisplay)) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    window_.reset(SDL_CreateWindow(
        settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
        settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        fail("no window");
    }
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) {
        // Throwing from the constructor still destroys the members already built, so the window is
        // closed and video shut down.
        fail("no OpenGL 3.3 context");
    }
    keepGlDriversLoaded();
    // Without vsync the frame pacer alone keeps the frame rate.
    if (settings.vsync && SDL_GL_SetSwapInterval(1) != 0) {
        // A refusal is not an error: the window works on without vsync.
        Log::info("the display offers no vsync; frames are paced by the clock");
    } else if (!settings.vsync) {
        // Set outright, as a driver's default interval need not be 0.
        SDL_GL_SetSwapInterval(0);
    }
}

GameWindow::~GameWindow() = default;

PixelSize GameWindow::drawableSize() const {
    // Starts as 0x0, a size for which GameArea::fit returns an empty area.
    PixelSize size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
}

PixelSize GameWindow::windowSize() const {
    PixelSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

void GameWindow::makeCurrent() {
    SDL_GL_MakeCurrent(window_.get(), context_.get());
}

void GameWindow::swap() {
    SDL_GL_SwapWindow(window_.get());
}

} // namespace brawn::frontend
