#pragma once

#include <cstdint>

namespace brawn {

// The one clock of the game. The frame loop feeds it real frame times; components read the
// scaled frame time, the game and real times, and set the time scale. Inside a physics step
// the frame time is the fixed step.
class Time {
public:
    static constexpr float fixedStep = 0.02f;
    // A frame longer than this counts as this long (a hitch must not explode the simulation).
    static constexpr double maxFrameTime = 1.0 / 3.0;
    static constexpr int maxPhysicsStepsPerFrame = 8;

    float deltaTime() const { return inPhysicsStep_ ? fixedStep : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedStep; }
    // Game seconds since start (scaled).
    double time() const { return time_; }
    // Real seconds since start (not scaled).
    double realtimeSinceStartup() const { return realtime_; }
    float timeScale() const { return timeScale_; }
    // A negative scale raises std::out_of_range.
    void setTimeScale(float scale);
    int frameCount() const { return frameCount_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    bool inPhysicsStep() const { return inPhysicsStep_; }
    std::uint64_t physicsStepCount() const { return physicsSteps_; }

    // Frame loop only.
    void beginFrame(double realFrameTime);
    // The number of physics steps due this frame; consumes them from the accumulator.
    int takePhysicsSteps();
    void beginPhysicsStep() { inPhysicsStep_ = true; }
    void endPhysicsStep();
    // Back to the launch values, for a fresh game in the same process.
    void reset() { *this = Time(); }

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double realtime_ = 0;
    double accumulator_ = 0;
    float timeScale_ = 1;
    int frameCount_ = 0;
    int targetFrameRate_ = -1;
    bool inPhysicsStep_ = false;
    std::uint64_t physicsSteps_ = 0;
};

} // namespace brawn
