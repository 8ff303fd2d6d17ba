#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/program_statics.h"
#include "platform/engine/engine.h"

#include "support/error_watch.h"

namespace brawn::test {

// Owns an engine with recording back-ends and an in-memory store, and moves time only when
// the test says so, a frame at a time: 1/60 s frames unless the test sets other frame times.
// Every test starts as a fresh launch. The test fails on any engine error or error log line it
// did not declare with expectError.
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
    // One frame of the next frame time.
    void frame() { engine_->frame(nextFrameTime()); }
    void frame(double realFrameTime) { engine_->frame(realFrameTime); }
    void frames(int count);
    void frames(int count, double realFrameTime);
    // Frames until `seconds` of real time have passed.
    void run(double seconds);

    // The real time of the frames that frame(), frames(count) and run() move: the lengths of
    // `pattern` in turn, over and over (one length for a steady frame rate, several for an
    // uneven one).
    void setFrameTimes(std::vector<double> pattern);
    const std::vector<double>& frameTimes() const { return pattern_; }
    double nextFrameTime();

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
    std::vector<double> pattern_{frameTime};
    std::size_t next_ = 0;
};

} // namespace brawn::test
