// The game's own work in one frame, headless (no drawing): training left idle, where the
// pointer is processed over every screen, and a fight being tapped. Run pinned to two cores
// (taskset -c 0,1).

#include <benchmark/benchmark.h>

#include "content/game_content.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace {

using namespace brawn;

constexpr double frameTime = 1.0 / 60.0;

void BM_IdleTrainingFrame(benchmark::State& state) {
    Engine engine(EngineServices::recording(), 1);
    engine.setSceneBuilder(content::buildScene);
    engine.start();
    engine.run(1.0, frameTime);
    for (auto _ : state) {
        engine.frame(frameTime);
    }
}
BENCHMARK(BM_IdleTrainingFrame)->Unit(benchmark::kMicrosecond);

void BM_FightFrame(benchmark::State& state) {
    Engine engine(EngineServices::recording(), 1);
    engine.setSceneBuilder(content::buildScene);
    engine.start();
    engine.run(1.0, frameTime);
    if (SceneObject* fight = engine.scene().find("Fight")) {
        fight->getComponent<Button>()->invokeClick();
    }
    engine.run(4.5, frameTime);
    Input& input = engine.input();
    input.setMousePosition({engine.screen().width * 0.5f, engine.screen().height * 0.5f});
    int frame = 0;
    for (auto _ : state) {
        // A tap every sixth frame.
        input.setMouseButton(0, ++frame % 6 == 0);
        engine.frame(frameTime);
    }
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
