// Frames per second of the first fight at 540x960 in an offscreen window on Mesa's software
// renderer: the engine's frame, painting the scene and the screens, and waiting until the
// picture is done. Run pinned to two cores (taskset -c 0,1) to match the smallest machines.

#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include "content/game_content.h"
#include "frontend/windowed_frontend.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"

namespace {

using brawn::Engine;
using brawn::frontend::WindowedFrontend;

constexpr double frameTime = 1.0 / 60.0;

// The game opened in the first fight, with the fighters facing off.
struct FightScene {
    FightScene()
        : frontend(WindowedFrontend::Settings{540, 960, false, false}),
          engine(brawn::EngineServices::recording(), 1) {
        frontend.pollEvents(engine, frameTime);
        engine.setSceneBuilder(brawn::content::buildScene);
        engine.start();
        engine.run(1.0, frameTime);
        if (brawn::SceneObject* fight = engine.scene().find("Fight")) {
            fight->getComponent<brawn::Button>()->invokeClick();
        }
        engine.run(4.0, frameTime);
        // The first frames upload meshes and textures and bake glyphs once.
        for (int i = 0; i < 10; ++i) {
            engine.frame(frameTime);
            frontend.paint(engine);
            frontend.present();
        }
        frontend.finish();
    }

    WindowedFrontend frontend;
    Engine engine;
};

std::unique_ptr<FightScene> openFight() {
    // The offscreen driver, as on a machine without a display, unless told otherwise.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return std::make_unique<FightScene>();
}

void BM_FightFrame(benchmark::State& state) {
    const auto fight = openFight();
    for (auto _ : state) {
        fight->engine.frame(frameTime);
        fight->frontend.paint(fight->engine);
        fight->frontend.present();
        fight->frontend.finish();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Painting alone, the same frame again and again.
void BM_FightPaint(benchmark::State& state) {
    const auto fight = openFight();
    for (auto _ : state) {
        fight->frontend.paint(fight->engine);
        fight->frontend.present();
        fight->frontend.finish();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FightPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
