// What the finger's ink costs on the tattoo shop's drawing screen at 540x960 in an offscreen
// window on Mesa's software renderer: painting the screen with no stroke, and with as many
// strokes as the surface keeps, each a long scrawl across the pad (far more ink than a tattoo
// takes), and with a tattoo traced as a careful finger does. Run pinned to two cores (taskset -c
// 0,1) to match the smallest machines.

#include <cmath>
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/core/random.h"
#include "platform/gesture/drawing_surface.h"
#include "platform/gesture/gesture_sketch.h"

#include "bench/offscreen_game.h"

namespace {

using brawn::bench::frameTime;

// The game in the shop's chair with the drawing screen open.
struct DrawingScreen {
    DrawingScreen() : game("Tattoo") {
        // The walk to the chair takes a few seconds.
        for (int i = 0; i < 600 && !surface; ++i) {
            game.engine.frame(frameTime);
            surface = game.engine.scene().findFirst<brawn::DrawingSurface>();
        }
        game.settle();
    }

    // Strokes of a finger moving 6 pixels a frame in loops over the pad, each about 2,700
    // pixels long.
    void scrawl() {
        for (int s = 0; s < surface->maxStrokes(); ++s) {
            const float phase = static_cast<float>(s);
            surface->beginStroke({270, 480});
            for (int i = 1; i <= 450; ++i) {
                const float t = static_cast<float>(i) * 0.02f + phase;
                surface->addPoint({270 + 200 * std::sin(t * 1.3f), 480 + 200 * std::sin(t * 2.1f)});
            }
            surface->endStroke();
        }
    }

    // The tattoo on show traced by a careful finger, as the runner's `draw` does.
    void trace() {
        const brawn::GesturePattern& star = surface->recognizer().patterns().front();
        brawn::Random random(1);
        for (const brawn::GestureStroke& stroke : brawn::sketchGesture(
                 star, {.center = {270, 480}, .size = 324, .noise = 0.3f}, random)) {
            surface->beginStroke(stroke.front());
            for (std::size_t i = 1; i < stroke.size(); ++i) {
                surface->addPoint(stroke[i]);
            }
            surface->endStroke();
        }
    }

    brawn::bench::OffscreenGame game;
    brawn::DrawingSurface* surface = nullptr;
};

// One game for the whole run: the benchmark library calls each case more than once, and a
// second game in the same process starts from the statics the first one left.
DrawingScreen& screen() {
    static const std::unique_ptr<DrawingScreen> made = std::make_unique<DrawingScreen>();
    return *made;
}

enum class Ink { None, Tattoo, Scrawl };

void paintFrames(benchmark::State& state, Ink ink) {
    DrawingScreen& s = screen();
    if (!s.surface) {
        state.SkipWithError("the drawing screen did not open");
        return;
    }
    s.surface->clear();
    if (ink == Ink::Tattoo) {
        s.trace();
    } else if (ink == Ink::Scrawl) {
        s.scrawl();
    }
    s.game.settle();
    for (auto _ : state) {
        s.game.paint();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_DrawingScreenPaint(benchmark::State& state) {
    paintFrames(state, Ink::None);
}
BENCHMARK(BM_DrawingScreenPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawingScreenPaintWithATracedTattoo(benchmark::State& state) {
    paintFrames(state, Ink::Tattoo);
}
BENCHMARK(BM_DrawingScreenPaintWithATracedTattoo)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawingScreenPaintFullOfInk(benchmark::State& state) {
    paintFrames(state, Ink::Scrawl);
}
BENCHMARK(BM_DrawingScreenPaintFullOfInk)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
