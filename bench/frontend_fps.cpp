// Frames per second of the first fight at 540x960 in an offscreen window on Mesa's software
// renderer: the engine's frame, painting the scene and the screens, and waiting until the
// picture is done. Run pinned to two cores (taskset -c 0,1) to match the smallest machines.

#include <memory>

#include <benchmark/benchmark.h>

#include "bench/offscreen_game.h"

namespace {

using brawn::bench::frameTime;
using brawn::bench::OffscreenGame;

// The game opened in the first fight, with the fighters facing off.
std::unique_ptr<OffscreenGame> openFight() {
    auto fight = std::make_unique<OffscreenGame>("Fight");
    fight->engine.run(4.0, frameTime);
    fight->settle();
    return fight;
}

void BM_FightFrame(benchmark::State& state) {
    const auto fight = openFight();
    for (auto _ : state) {
        fight->engine.frame(frameTime);
        fight->paint();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Painting alone, the same frame again and again.
void BM_FightPaint(benchmark::State& state) {
    const auto fight = openFight();
    for (auto _ : state) {
        fight->paint();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FightPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
