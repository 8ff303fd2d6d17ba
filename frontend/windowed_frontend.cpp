/*
 * Carries SDL's events into the engine before a frame and puts the engine's picture on the window
 * after it. Focus changes go straight to the pause object, while minimising is kept in minimized_
 * and passed on after the event loop, so the hold starts or ends once per poll. The game area is
 * worked out anew from the drawable in both pollEvents() and paint(), and each writes it to the
 * engine's screen size.
 */
#include "frontend/windowed_frontend.h"

#include <SDL.h>

#include "frontend/capture/screenshot.h"
#include "frontend/gl/gl.h"
#include "frontend/input/input_queue.h"
#include "frontend/input/sdl_input.h"
#include "frontend/render/frame_painter.h"
#include "frontend/ui/screen_font.h"
#include "frontend/window/focus_pause.h"
#include "frontend/window/frame_pacer.h"
#include "frontend/window/game_window.h"
#include "platform/engine/engine.h"

namespace brawn::frontend {

// The window has to be declared before the painter: the painter is built with the window's context
// current, and is destroyed while that context still exists. The destructor's body runs before any
// member goes, which is why makeCurrent() there comes early enough.
struct WindowedFrontend::Parts {
    explicit Parts(const Settings& s)
        : window({"Brawn", s.width, s.height, s.vsync, s.offscreenWithoutDisplay}),
          painter(screenFontFile) {}
    // The painter's GL objects go with this window's context.
    ~Parts() { window.makeCurrent(); }
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;

    GameWindow window;
    FramePainter painter;
    InputQueue input;
    FocusPause pause;
};

WindowedFrontend::WindowedFrontend(const Settings& settings)
    : parts_(std::make_unique<Parts>(settings)), pacer_(std::make_unique<FramePacer>()),
      pauseInBackground_(settings.pauseInBackground) {}

WindowedFrontend::~WindowedFrontend() = default;

bool WindowedFrontend::pollEvents(Engine& engine, double frameTime) {
    // One mapping serves the whole batch of events.
    const PixelSize drawable = parts_->window.drawableSize();
    const PointerMapping mapping{GameArea::fit(drawable), parts_->window.windowSize(), drawable};
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Events taken as input skip the switch below, so Escape has to be looked for here.
        if (queueInput(event, mapping, parts_->input)) {
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) {
                quit_ = true;
            }
            continue;
        }
        switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            minimized_ = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            minimized_ = false;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                minimized_ = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                minimized_ = false;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                parts_->pause.setFocused(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                parts_->pause.setFocused(true);
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
    // Measured again, since the events just handled may have resized the window.
    const GameArea area = GameArea::fit(parts_->window.drawableSize());
    engine.screen() = Screen{area.width, area.height};
    // Called once with the queue filled by the whole loop, not per event.
    parts_->input.applyFrame(engine.input(), static_cast<float>(frameTime));
    // With the hold turned off, minimized_ is still tracked for minimized().
    if (pauseInBackground_) {
        parts_->pause.setMinimized(minimized_);
        parts_->pause.update(engine);
    }
    // Nothing resets quit_, so after the first false every later call returns false too.
    return !quit_;
}

void WindowedFrontend::paint(Engine& engine) {
    const PixelSize drawable = parts_->window.drawableSize();
    const GameArea area = GameArea::fit(drawable);
    engine.screen() = Screen{area.width, area.height};
    parts_->window.makeCurrent();
    parts_->painter.paint(engine, area, drawable);
}

bool WindowedFrontend::saveScreenshot(const std::filesystem::path& file) const {
    // Passes the size of the whole drawable, black bars included.
    return frontend::saveScreenshot(file, parts_->window.drawableSize());
}

void WindowedFrontend::present() {
    parts_->window.swap();
}

void WindowedFrontend::finish() {
    glFinish();
}

} // namespace brawn::frontend
