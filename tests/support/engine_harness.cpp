#include "support/engine_harness.h"

namespace brawn::test {

EngineHarness::EngineHarness(EngineServices services, std::uint64_t seed) {
    ProgramStatics::resetAll();
    engine_ = std::make_unique<Engine>(std::move(services), seed);
}

EngineHarness::~EngineHarness() {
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
