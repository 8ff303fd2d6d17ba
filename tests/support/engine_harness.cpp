/*
 * Starts an engine for a test, steps it by chosen frame times and hands its errors to the watch at
 * the end.
 */
#include "support/engine_harness.h"

#include <stdexcept>

namespace brawn::test {

// ownErrors_ must be declared before errors_, which may point into it.
EngineHarness::EngineHarness(EngineServices services, std::uint64_t seed, ErrorWatch* errors)
    : ownErrors_(errors ? nullptr : std::make_unique<ErrorWatch>()),
      errors_(errors ? errors : ownErrors_.get()) {
    ProgramStatics::resetAll();
    engine_ = std::make_unique<Engine>(std::move(services), seed);
}

EngineHarness::~EngineHarness() {
    // The errors are collected while the engine still exists; the statics are reset once it is
    // gone.
    errors_->collect(engine_->errors());
    engine_.reset();
    ProgramStatics::resetAll();
}

void EngineHarness::load(Scene::Builder builder) {
    engine_->setSceneBuilder(std::move(builder));
    engine_->start();
}

void EngineHarness::frames(int count) {
    for (int i = 0; i < count; ++i) {
        frame();
    }
}

void EngineHarness::run(double seconds) {
    // The small slack keeps rounding from adding a frame: three frames of 1/60 s may sum to just
    // under 0.05.
    const double end = engine_->time().realtimeSinceStartup() + seconds - 1e-9;
    while (engine_->time().realtimeSinceStartup() < end) {
        frame();
    }
}

void EngineHarness::setFrameTimes(std::vector<double> pattern) {
    if (pattern.empty()) {
        throw std::invalid_argument("a frame-time pattern needs at least one frame time");
    }
    pattern_ = std::move(pattern);
    next_ = 0;
}

double EngineHarness::nextFrameTime() {
    // The pattern is never empty, so the index and the modulo hold.
    const double t = pattern_[next_];
    next_ = (next_ + 1) % pattern_.size();
    return t;
}

void EngineHarness::frames(int count, double realFrameTime) {
    for (int i = 0; i < count; ++i) {
        engine_->frame(realFrameTime);
    }
}

} // namespace brawn::test
