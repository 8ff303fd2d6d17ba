/*
 * Caps and scales each real frame time, adds it to the game clock and pays it out as fixed physics
 * steps.
 */
#include "platform/time/time.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace brawn {

void Time::setTimeScale(float scale) {
    // Negated so that NaN is refused too.
    if (!(scale >= 0.0f)) {
        throw std::out_of_range("time scale must be 0 or more, got " + std::to_string(scale));
    }
    timeScale_ = scale;
}

void Time::beginFrame(double realFrameTime) {
    realFrameTime = std::max(0.0, realFrameTime);
    // Real time takes the frame uncapped.
    realtime_ += realFrameTime;
    const double capped = std::min(realFrameTime, maxFrameTime);
    unscaledDeltaTime_ = static_cast<float>(capped);
    deltaTime_ = static_cast<float>(capped * timeScale_);
    time_ += static_cast<double>(deltaTime_);
    accumulator_ += static_cast<double>(deltaTime_);
    ++frameCount_;
}

int Time::takePhysicsSteps() {
    // A step counts as due a hair early, so that 0.02 s frames give one step each.
    constexpr double slack = 1e-9;
    int steps = 0;
    while (accumulator_ + slack >= fixedStep && steps < maxPhysicsStepsPerFrame) {
        accumulator_ -= fixedStep;
        ++steps;
    }
    // At the limit, at most one step stays owed: a frame of 1/3 s runs 8 steps, and the 0.173 s
    // left is cut to 0.02.
    if (steps == maxPhysicsStepsPerFrame) {
        accumulator_ = std::min(accumulator_, static_cast<double>(fixedStep));
    }
    return steps;
}

void Time::endPhysicsStep() {
    inPhysicsStep_ = false;
    ++physicsSteps_;
}

} // namespace brawn
