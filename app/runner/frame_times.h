#pragma once

#include <cstddef>
#include <vector>

namespace brawn::app {

// The real time of each frame the runner plays: one steady frame time, or a list of frame
// times played in turn and over again, so any journey can be tried at an uneven frame rate as
// a busy phone would give it. Every frame time is above zero.
class FrameTimes {
public:
    // A steady rate: every frame lasts `seconds`.
    FrameTimes(double seconds);
    // The times in turn, then from the start again; throws std::invalid_argument for an empty
    // list or a time that is not above zero.
    explicit FrameTimes(std::vector<double> cycle);

    // The time of the next frame.
    double next();

private:
    std::vector<double> cycle_;
    std::size_t at_ = 0;
};

} // namespace brawn::app
