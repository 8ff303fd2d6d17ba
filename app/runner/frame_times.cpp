/*
 * Hands out frame times from a checked list that repeats without end; a steady rate is a list of
 * one, so both constructors share the checks.
 */
#include "app/runner/frame_times.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace brawn::app {

FrameTimes::FrameTimes(double seconds) : FrameTimes(std::vector<double>{seconds}) {}

FrameTimes::FrameTimes(std::vector<double> cycle) : cycle_(std::move(cycle)) {
    if (cycle_.empty()) {
        throw std::invalid_argument("a list of frame times needs at least one time");
    }
    for (const double seconds : cycle_) {
        if (!std::isfinite(seconds) || seconds <= 0) {
            throw std::invalid_argument("a frame time must be above zero");
        }
    }
}

double FrameTimes::next() {
    const double seconds = cycle_[at_];
    // With three times the index goes 0, 1, 2, 0.
    at_ = (at_ + 1) % cycle_.size();
    return seconds;
}

} // namespace brawn::app
