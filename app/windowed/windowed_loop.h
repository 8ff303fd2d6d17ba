#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "app/runner/first_frame_mark.h"

namespace brawn {
class Engine;
namespace frontend {
class WindowedFrontend;
}
} // namespace brawn

namespace brawn::app {

class Autoplay;
class FrameTimes;
class TraceWriter;

// The frames of the windowed game around the engine's: each frame painted and shown, the
// window's events taken in and the frame rate kept, until the player quits or the time asked
// for is up. Taking a screenshot instead, the game runs on the virtual clock as fast as it
// can, and only the frame that is saved is painted. A trace that can no longer be written ends
// the loop.
class WindowedLoop {
public:
    static constexpr double fixedFrameTime = 1.0 / 60.0;

    struct Capture {
        std::filesystem::path file;
        // Seconds of the game's clock (not slowed by its time scale) before the picture.
        double after = 1.0;
    };

    // The trace, if any, is flushed after every frame. Frames on the wall clock are paced at
    // `fps` if given, else at the rate the game asks for. `afterFirstFrame` runs once the
    // first frame is on screen.
    WindowedLoop(Engine& engine, frontend::WindowedFrontend& frontend,
                 std::optional<Capture> capture, std::optional<double> seconds,
                 std::optional<int> fps, TraceWriter* trace,
                 std::function<void()> afterFirstFrame = {});

    // Between two of the frames a script plays (on the virtual clock); false ends the script.
    bool afterScriptFrame(double frameTime);
    // The game from here on, on the wall clock, with the bot playing it if one is given; while
    // capturing, on the virtual clock at `frames`.
    void run(FrameTimes& frames, Autoplay* bot = nullptr);
    // The screenshot was asked for and could not be written.
    bool captureFailed() const { return captureFailed_; }
    // The bot got stuck, which ended the loop.
    bool botStuck() const { return botStuck_; }

private:
    // After a frame: false once the loop is over.
    bool betweenFrames(double frameTime);

    Engine& engine_;
    frontend::WindowedFrontend& frontend_;
    std::optional<Capture> capture_;
    std::optional<double> seconds_;
    std::optional<int> fps_;
    TraceWriter* trace_;
    bool finished_ = false;
    bool captureFailed_ = false;
    bool botStuck_ = false;
    FirstFrameMark firstFrame_;
};

} // namespace brawn::app
