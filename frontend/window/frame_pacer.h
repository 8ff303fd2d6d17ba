#pragma once

#include <chrono>

namespace brawn::frontend {

// Measures real frame times on the wall clock and, when the game asks for a frame rate, waits
// out what is left of each frame, so a display without vsync does not spin the processor and
// the game runs at the rate it asked for.
class FramePacer {
public:
    FramePacer();

    // Real seconds since the last call (or since the pacer was made or restarted).
    double frameTime();
    // Sleeps until the next frame is due at `framesPerSecond`; a rate of 0 or less waits not.
    void waitForNextFrame(int framesPerSecond);
    // Forgets the time passed, after a stretch that did not run in real time.
    void restart();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point last_;
    Clock::time_point due_;
};

} // namespace brawn::frontend
