// Frame times in every area of the game at 540x960 in an offscreen window (Mesa's software
// renderer when there is no GPU): training, the muscle-up shot, a fight, over-power, the win
// and loss screens, tattoo drawing and the tattoo area. Each frame is the engine's frame,
// painting the scene and the screens, and waiting until the picture is done. Prints the median
// and the 95th percentile per area. Run pinned to two cores (taskset -c 0,1) to match the
// smallest machines:
//   bench_frontend_frame_areas [--frames N] [--width W --height H]
// The renderer's settings come from BRAWN_* variables as in the game (BRAWN_RENDER_SCALE).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "app/runner/finger_drawing.h"
#include "content/game_content.h"
#include "frontend/windowed_frontend.h"
#include "game/fight/over_power_effect.h"
#include "game/fight/player_script.h"
#include "game/flow/level_manager.h"
#include "game/flow/ui_manager.h"
#include "game/tattoo/tatto_setup.h"
#include "game/upgrades/upgrade_system.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/gesture/drawing_surface.h"
#include "platform/gesture/gesture_recognizer.h"
#include "platform/input/input.h"
#include "platform/settings/settings_reader.h"
#include "platform/ui/button.h"

namespace {

using namespace brawn;
using Clock = std::chrono::steady_clock;

constexpr double frameTime = 1.0 / 60.0;

struct Figures {
    std::string area;
    std::vector<double> ms;
    // Processor time of the whole program (the software renderer's threads too): the work a
    // frame takes, whatever else the machine is doing.
    std::vector<double> cpuMs;
};

double cpuNow() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

class AreaTour {
public:
    AreaTour(int width, int height, int frames)
        : frontend_(frontend::WindowedFrontend::Settings{width, height, false, false}),
          engine_(services(), 1), frames_(frames) {
        frontend_.pollEvents(engine_, frameTime);
        engine_.setSceneBuilder(content::buildScene);
        engine_.start();
    }

    void run() {
        play(1.0);
        UiManager::TotalCoins(1000000);
        measure("training", [this](int i) { tapEvery(i, 9); });

        // Every third Power purchase makes the muscles grow, with a camera shot of its own.
        UpgradeSystem* upgrades = engine_.scene().findFirst<UpgradeSystem>();
        for (int i = 0; i < 3 && upgrades && !upgrades->isMusclesUp; ++i) {
            click("PowerUpgrade");
            play(0.1);
        }
        measure("muscle-up", {});
        playUntil([this] { return shown("Fight"); }, 10.0);

        click("Fight");
        play(4.5);
        measure("fight", [this](int i) { tapEvery(i, 6); });
        if (auto* effect = engine_.scene().findFirst<OverPowerEffect>()) {
            effect->OverPowerButton();
        }
        measure("over-power", [this](int i) { tapEvery(i, 6); });
        play(5.0);

        decide(GameState::Win);
        measure("win screen", {});
        click("Continue");
        playUntil([this] { return shown("Fight"); }, 10.0);
        click("Fight");
        play(4.5);
        decide(GameState::Loss);
        measure("loss screen", {});
        click("Home");
        playUntil([this] { return shown("Tattoo"); }, 10.0);
        play(1.0);

        click("Tattoo");
        playUntil([this] { return drawingSurface() != nullptr; }, 15.0);
        drawTattoo();

        LevelManager::moveToTraining = false;
        LevelManager::moveToTattoo = true;
        UiManager::Instance->RestartGame();
        play(0.5);
        measure("tattoo area", {});
    }

    void print() const {
        std::printf("%-12s %6s %8s %8s %8s %8s %10s\n", "area", "frames", "median", "p95", "max",
                    ">16.7ms", "cpu median");
        for (const Figures& f : figures_) {
            const auto over = std::count_if(f.ms.begin(), f.ms.end(),
                                            [](double ms) { return ms > 1000.0 / 60.0; });
            std::printf("%-12s %6zu %6.2fms %6.2fms %6.2fms %7.1f%% %8.2fms\n", f.area.c_str(),
                        f.ms.size(), percentile(f.ms, 0.5), percentile(f.ms, 0.95),
                        percentile(f.ms, 1.0),
                        100.0 * static_cast<double>(over) / static_cast<double>(f.ms.size()),
                        percentile(f.cpuMs, 0.5));
        }
    }

private:
    static EngineServices services() {
        EngineServices s = EngineServices::recording();
        s.settings =
            SettingsReader::read({}, [](const char* name) { return std::getenv(name); }).settings;
        return s;
    }

    // One frame as the game shows it; returns its milliseconds.
    double frame() {
        const double cpuStart = cpuNow();
        const auto start = Clock::now();
        frontend_.pollEvents(engine_, frameTime);
        engine_.frame(frameTime);
        frontend_.paint(engine_);
        frontend_.present();
        frontend_.finish();
        lastCpuMs_ = cpuNow() - cpuStart;
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

    void play(double seconds) {
        for (double t = 0; t < seconds; t += frameTime) {
            frame();
        }
    }

    void playUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds && !done(); t += frameTime) {
            frame();
        }
    }

    void measure(const std::string& area, const std::function<void(int)>& before) {
        Figures f{area, {}, {}};
        for (int i = 0; i < frames_; ++i) {
            if (before) {
                before(i);
            }
            f.ms.push_back(frame());
            f.cpuMs.push_back(lastCpuMs_);
        }
        engine_.input().setMouseButton(0, false);
        figures_.push_back(std::move(f));
    }

    // A tap every `period` frames in the middle of the screen, held for one frame.
    void tapEvery(int i, int period) {
        Input& input = engine_.input();
        input.setMousePosition({engine_.screen().width * 0.5f, engine_.screen().height * 0.5f});
        input.setMouseButton(0, i % period == 0);
    }

    bool shown(const std::string& name) {
        SceneObject* o = engine_.scene().find(name);
        return o && o->getComponent<Button>();
    }

    void click(const std::string& name) {
        if (SceneObject* o = engine_.scene().find(name)) {
            if (Button* b = o->getComponent<Button>()) {
                b->invokeClick();
                return;
            }
        }
        std::fprintf(stderr, "bench_frontend_frame_areas: no button %s to press\n", name.c_str());
    }

    void decide(GameState result) {
        UiManager::Instance->Timer(0.5f);
        UiManager::Instance->StateOfGame(result);
        play(1.5);
    }

    DrawingSurface* drawingSurface() {
        TattoSetup* setup = engine_.scene().findFirst<TattoSetup>();
        return setup && setup->recognizer && setup->recognizer->isActiveAndEnabled()
                   ? &*setup->recognizer
                   : nullptr;
    }

    // Traces the tattoo shown as a person would and keeps measuring until the frames are in.
    void drawTattoo() {
        DrawingSurface* surface = drawingSurface();
        TattoSetup* setup = engine_.scene().findFirst<TattoSetup>();
        if (!surface || !setup) {
            std::fprintf(stderr, "bench_frontend_frame_areas: the drawing screen did not open\n");
            return;
        }
        const auto& patterns = surface->recognizer().patterns();
        const auto shown = static_cast<std::size_t>(std::max(0, setup->tattoIndex - 1));
        app::FingerDrawing finger(engine_, patterns[std::min(shown, patterns.size() - 1)], true);
        bool drawing = true;
        measure("tattoo draw", [&](int) {
            if (drawing) {
                drawing = finger.step(*surface);
            }
        });
        play(6.0);
    }

    frontend::WindowedFrontend frontend_;
    Engine engine_;
    int frames_;
    double lastCpuMs_ = 0;
    std::vector<Figures> figures_;
};

} // namespace

int main(int argc, char** argv) {
    int frames = 240;
    int width = 540;
    int height = 960;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (flag == "--frames") {
            frames = std::max(1, value);
        } else if (flag == "--width") {
            width = value;
        } else if (flag == "--height") {
            height = value;
        }
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    AreaTour tour(width, height, frames);
    tour.run();
    tour.print();
    return 0;
}
