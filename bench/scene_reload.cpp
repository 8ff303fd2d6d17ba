// Scene reloads as the game makes them at every change of mode: training, a fight level, the
// tattoo area, and round again. Times the frame that unloads and builds the scene and the
// frame after it (which runs the new scene's first frames), headless, and prints the median,
// 95th percentile and worst of each, and how many reload frames passed 20 ms. Run pinned to
// two cores (taskset -c 0,1):
//   bench_scene_reload [--reloads N]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "content/game_content.h"
#include "game/flow/level_manager.h"
#include "game/flow/ui_manager.h"
#include "platform/engine/engine.h"

namespace {

using namespace brawn;
using Clock = std::chrono::steady_clock;

constexpr double frameTime = 1.0 / 60.0;

double cpuNow() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Milliseconds of the frame on the wall clock, and of processor time (the work, whatever else
// the machine is doing).
std::pair<double, double> timed(Engine& engine) {
    const double cpu = cpuNow();
    const auto start = Clock::now();
    engine.frame(frameTime);
    return {std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
            cpuNow() - cpu};
}

void report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double p) {
        return ms[static_cast<std::size_t>(p * static_cast<double>(ms.size() - 1) + 0.5)];
    };
    const auto over = std::count_if(ms.begin(), ms.end(), [](double t) { return t > 20.0; });
    std::printf("%-13s n %4zu  median %6.2f ms  p95 %6.2f ms  max %6.2f ms  >20 ms %5.1f%%\n", what,
                ms.size(), at(0.5), at(0.95), ms.back(),
                100.0 * static_cast<double>(over) / static_cast<double>(ms.size()));
}

} // namespace

int main(int argc, char** argv) {
    int reloads = 150;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--reloads") {
            reloads = std::max(3, std::atoi(argv[i + 1]));
        }
    }
    Engine engine(EngineServices::recording(), 1);
    engine.setSceneBuilder(content::buildScene);
    engine.start();
    engine.run(0.5, frameTime);
    std::vector<double> reloadFrame, nextFrame, reloadCpu;
    for (int i = 0; i < reloads; ++i) {
        // Training, then a fight level, then the tattoo area.
        LevelManager::moveToTraining = i % 3 == 0;
        LevelManager::moveToTattoo = i % 3 == 2;
        UiManager::Instance->RestartGame();
        const auto [wall, cpu] = timed(engine);
        reloadFrame.push_back(wall);
        reloadCpu.push_back(cpu);
        nextFrame.push_back(timed(engine).first);
        engine.run(0.1, frameTime);
    }
    report("reload frame", reloadFrame);
    report("next frame", nextFrame);
    report("reload cpu", reloadCpu);
    return 0;
}
