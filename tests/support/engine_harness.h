#pragma once

#include <memory>

#include "platform/core/program_statics.h"
#include "platform/engine/engine.h"

namespace brawn::test {

// Owns an engine with recording back-ends and an in-memory store, and moves time only when
// the test says so, one 1/60 s frame at a time. Every test starts as a fresh launch.
class EngineHarness {
public:
    explicit EngineHarness(EngineServices services = EngineServices::recording(),
                           std::uint64_t seed = 7);
    ~EngineHarness();

    Engine& engine() { return *engine_; }
    Scene& scene() { return engine_->scene(); }
    Time& time() { return engine_->time(); }

    // Builds the scene with `builder` (also used on reloads) and runs no frame yet.
    void load(Scene::Builder builder);
    void frame(double realFrameTime = frameTime) { engine_->frame(realFrameTime); }
    void frames(int count, double realFrameTime = frameTime);
    // Frames until `seconds` of real time have passed.
    void run(double seconds) { engine_->run(seconds, frameTime); }

    static constexpr double frameTime = 1.0 / 60.0;

private:
    std::unique_ptr<Engine> engine_;
};

} // namespace brawn::test
