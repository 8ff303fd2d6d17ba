#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/program_statics.h"
#include "platform/engine/engine.h"

#include "support/error_watch.h"

namespace brawn::test {

// Owns an engine with recording back-ends and an in-memory store, and moves time only when
// the test says so, one 1/60 s frame at a time. Every test starts as a fresh launch. The test
// fails on any engine error or error log line it did not declare with expectError.
class EngineHarness {
public:
    // `errors` is the watch of a fixture that outlives this harness; without one the harness
    // keeps its own, checked when the harness ends.
    explicit EngineHarness(EngineServices services = EngineServices::recording(),
                           std::uint64_t seed = defaultSeed, ErrorWatch* errors = nullptr);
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

    // The test provokes errors whose text contains `part` on purpose: exactly `times` of them,
    // or at least one.
    void expectError(std::string part, std::optional<int> times = std::nullopt) {
        errors_->expect(std::move(part), times);
    }

    static constexpr double frameTime = 1.0 / 60.0;
    static constexpr std::uint64_t defaultSeed = 7;

private:
    std::unique_ptr<ErrorWatch> ownErrors_;
    ErrorWatch* errors_;
    std::unique_ptr<Engine> engine_;
};

} // namespace brawn::test
