// What queuing an analytics event costs the frame that sends it: the write of one event to the
// queue on disk, with checkpoints left to the queue's own thread. The worst push matters more
// than the mean, since it is the frame a player sees stutter.

#include "platform/services/analytics_queue.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

namespace {

using namespace brawn;

void BM_AnalyticsQueuePush(benchmark::State& state) {
    const char* root = std::getenv("BRAWN_TEST_TMP");
    std::random_device entropy;
    const auto dir =
        (root != nullptr ? std::filesystem::path(root) : std::filesystem::temp_directory_path()) /
        ("analytics-bench-" + std::to_string(entropy()));
    std::filesystem::create_directories(dir);
    double worst = 0;
    {
        // A queue that has reached its capacity, as on a device that is never online.
        AnalyticsQueue queue(dir / "analytics.db", 10000);
        for (int i = 0; i < 10000; ++i) {
            queue.push("Start", "Level_" + std::to_string(i % 30), "2024-01-01T00:00:00.000Z");
        }
        int level = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            queue.push("Complete", "Level_" + std::to_string(++level % 30),
                       "2024-01-01T00:00:00.000Z");
            worst = std::max(worst, std::chrono::duration<double, std::milli>(
                                        std::chrono::steady_clock::now() - start)
                                        .count());
        }
    }
    state.counters["worst_ms"] = worst;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AnalyticsQueuePush)->Iterations(20000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
