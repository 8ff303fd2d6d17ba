/*
 * Drives the windowed game frame by frame and decides after each one whether to go on. Script
 * frames and the loop's own frames pass through the same step, which flushes the trace, paints or
 * captures, checks the time limit, waits and polls events. Once that step has ended the run, a
 * shared flag stays set, so a quit during the script also keeps the later loop from starting.
 */
#include "app/windowed/windowed_loop.h"

#include "app/runner/autoplay.h"
#include "app/runner/frame_times.h"
#include "app/runner/trace_writer.h"
#include "frontend/window/frame_pacer.h"
#include "frontend/windowed_frontend.h"
#include "platform/engine/engine.h"

namespace brawn::app {

namespace {
// Frame times are compared with a little give, as sums of 1/60 do not land exactly.
constexpr double slack = 1e-9;
} // namespace

WindowedLoop::WindowedLoop(Engine& engine, frontend::WindowedFrontend& frontend,
                           std::optional<Capture> capture, std::optional<double> seconds,
                           std::optional<int> fps, TraceWriter* trace,
                           std::function<void()> afterFirstFrame)
    : engine_(engine), frontend_(frontend), capture_(std::move(capture)), seconds_(seconds),
      fps_(fps), trace_(trace), firstFrame_(std::move(afterFirstFrame)) {}

bool WindowedLoop::afterScriptFrame(double frameTime) {
    return betweenFrames(frameTime);
}

void WindowedLoop::run(FrameTimes& frames, Autoplay* bot) {
    frontend_.pacer().restart();
    while (!finished_) {
        const double frameTime = capture_ ? frames.next() : frontend_.pacer().frameTime();
        if (bot) {
            bot->step();
            // Returns before the engine plays this frame, and leaves the finished flag unset; the
            // caller learns the cause from botStuck().
            if (bot->stuck()) {
                botStuck_ = true;
                return;
            }
        }
        engine_.frame(frameTime);
        betweenFrames(frameTime);
    }
}

// Each false return leaves finished_ true, which is why run() can ignore the result and test the
// flag.
bool WindowedLoop::betweenFrames(double frameTime) {
    if (finished_) {
        return false;
    }
    if (trace_) {
        trace_->flush();
        if (trace_->error()) {
            finished_ = true;
            return false;
        }
    }
    const double now = engine_.time().realtimeSinceStartup();
    if (capture_) {
        // Sixty steps of 1/60 may add up to slightly under 1.0; without the slack, a picture due
        // at 1.0 would come a frame late.
        if (now + slack >= capture_->after) {
            frontend_.paint(engine_);
            captureFailed_ = !frontend_.saveScreenshot(capture_->file);
            finished_ = true;
            return false;
        }
    } else if (!frontend_.minimized()) {
        frontend_.paint(engine_);
        frontend_.present();
        // Reached only after a frame was presented, so a window that starts minimized delays the
        // first-frame callback.
        firstFrame_.frameDone();
    }
    // Tested after painting, so the last frame is still shown before the loop ends.
    if (seconds_ && now + slack >= *seconds_) {
        finished_ = true;
        return false;
    }
    if (!capture_) {
        frontend_.pacer().waitForNextFrame(fps_.value_or(engine_.time().targetFrameRate()));
    }
    if (!frontend_.pollEvents(engine_, frameTime)) {
        finished_ = true;
        return false;
    }
    return true;
}

} // namespace brawn::app
