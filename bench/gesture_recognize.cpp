#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/random.h"
#include "platform/gesture/gesture_recognizer.h"
#include "platform/gesture/gesture_sketch.h"

namespace brawn {
namespace {

// Closed regular polygons and stars of a few sizes of vertex count, and one two-stroke cross:
// ten patterns, as many as a tattoo catalogue holds.
std::vector<GesturePattern> tenPatterns() {
    std::vector<GesturePattern> patterns;
    const auto ring = [](int corners, int step) {
        GestureStroke stroke;
        for (int i = 0; i <= corners; ++i) {
            const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i * step) /
                            static_cast<float>(corners);
            stroke.push_back({std::cos(a), std::sin(a)});
        }
        return stroke;
    };
    for (int corners = 3; corners <= 8; ++corners) {
        patterns.push_back({"polygon" + std::to_string(corners), {ring(corners, 1)}});
    }
    patterns.push_back({"star5", {ring(5, 2)}});
    patterns.push_back({"star7", {ring(7, 3)}});
    patterns.push_back({"circle", {ring(48, 1)}});
    patterns.push_back({"cross", {{{0, 0}, {1, 1}}, {{0, 1}, {1, 0}}}});
    return patterns;
}

// A noisy 64-point finger drawing of the seven-pointed star against all ten patterns.
void recognizeDrawing(benchmark::State& state) {
    const GestureRecognizer recognizer(tenPatterns(), static_cast<int>(state.range(0)));
    Random random(2);
    const auto drawing = sketchGesture(recognizer.patterns()[7],
                                       {.center = {540, 960}, .size = 600, .noise = 0.5f}, random);
    for (auto _ : state) {
        benchmark::DoNotOptimize(recognizer.recognize(drawing));
    }
}
BENCHMARK(recognizeDrawing)
    ->Arg(GestureRecognizer::defaultResolution)
    ->Arg(64)
    ->ArgName("resolution")
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brawn

BENCHMARK_MAIN();
