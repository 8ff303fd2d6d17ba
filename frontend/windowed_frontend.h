#pragma once

#include <filesystem>
#include <memory>

#include "frontend/window/game_area.h"

namespace brawn {
class Engine;
}

namespace brawn::frontend {

class FramePacer;

// The game on screen: the window, the frame painted in it, and the input and window events it
// takes, with the game held while the window is in the background. A runner drives it around
// the engine's frames: events, frame, paint, present, wait for the next frame.
class WindowedFrontend {
public:
    struct Settings {
        int width = 540;
        int height = 960;
        bool vsync = true;
        // Hold the game while the window is minimised or without focus.
        bool pauseInBackground = true;
        // With no display, draw into an offscreen window (for pictures and measurements)
        // rather than give up.
        bool offscreenWithoutDisplay = true;
    };

    // Throws std::runtime_error with one clear sentence when there is no window to be had.
    explicit WindowedFrontend(const Settings& settings);
    ~WindowedFrontend();
    WindowedFrontend(const WindowedFrontend&) = delete;
    WindowedFrontend& operator=(const WindowedFrontend&) = delete;

    // Before each engine frame of `frameTime` seconds: takes the window's events into the
    // engine (screen size, input, the background hold). False once the player has closed the
    // window or pressed Escape.
    bool pollEvents(Engine& engine, double frameTime);
    // Paints the frame into the back buffer.
    void paint(Engine& engine);
    // Writes what paint() drew as a PNG; false (logged) when it cannot be written.
    bool saveScreenshot(const std::filesystem::path& file) const;
    // Shows the painted frame.
    void present();
    // Waits until every drawing command has been carried out (benchmarks time whole frames).
    void finish();
    // Nothing of the window is on screen, so painting can wait.
    bool minimized() const { return minimized_; }
    FramePacer& pacer() { return *pacer_; }

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
    std::unique_ptr<FramePacer> pacer_;
    bool pauseInBackground_;
    bool minimized_ = false;
    bool quit_ = false;
};

} // namespace brawn::frontend
