#include "support/engine_harness.h"

namespace brawn::test {

EngineHarness::EngineHarness(EngineServices services, std::uint64_t seed, ErrorWatch* errors)
    : ownErrors_(errors ? nullptr : std::make_unique<ErrorWatch>()),
      errors_(errors ? errors : ownErrors_.get()) {
    ProgramStatics::resetAll();
    engine_ = std::make_unique<Engine>(std::move(services), seed);
}

EngineHarness::~EngineHarness() {
    errors_->collect(engine_->errors());
    engine_.reset();
    ProgramStatics::resetAll();
}

void EngineHarness::load(Scene::Builder builder) {
    engine_->setSceneBuilder(std::move(builder));
    engine_->start();
}

void EngineHarness::frames(int count, double realFrameTime) {
    for (int i = 0; i < count; ++i) {
        engine_->frame(realFrameTime);
    }
}

} // namespace brawn::test
