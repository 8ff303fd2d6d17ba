#include "frontend/window/frame_pacer.h"

#include <thread>

namespace brawn::frontend {

namespace {
// Waking this much early keeps a display with working vsync from missing its refresh because
// the pacer overslept; the rate stays the same, as each frame is due a period after the last.
constexpr auto earlyWake = std::chrono::microseconds(1500);
} // namespace

FramePacer::FramePacer() : last_(Clock::now()), due_(last_) {}

double FramePacer::frameTime() {
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return seconds;
}

void FramePacer::waitForNextFrame(int framesPerSecond) {
    const Clock::time_point now = Clock::now();
    if (framesPerSecond <= 0) {
        due_ = now;
        return;
    }
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / framesPerSecond));
    due_ += period;
    // Too far behind to catch up (a hitch, a drag of the window): start counting again.
    if (due_ < now - period) {
        due_ = now;
        return;
    }
    std::this_thread::sleep_until(due_ - earlyWake);
}

void FramePacer::restart() {
    last_ = Clock::now();
    due_ = last_;
}

} // namespace brawn::frontend
