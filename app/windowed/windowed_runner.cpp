#include "app/windowed/windowed_runner.h"

#include <iostream>
#include <optional>

#include "app/runner/autoplay.h"
#include "app/runner/data_dir.h"
#include "app/runner/profile_store.h"
#include "app/runner/script_player.h"
#include "app/runner/trace_writer.h"
#include "app/windowed/windowed_loop.h"
#include "app/windowed/windowed_services.h"
#include "content/game_content.h"
#include "frontend/windowed_frontend.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"

namespace brawn::app {

int runWindowed(const Options& options) {
    std::optional<std::vector<ScriptCommand>> commands = scriptCommands(options.script);
    if (!commands) {
        return 2;
    }
    // Developer info lines stay out of the player's terminal; warnings and errors still show.
    Log::setQuiet(true);
    try {
        const auto dir = prepareDataDir(options.dataDir);
        std::optional<WindowedLoop::Capture> capture;
        if (options.screenshot) {
            capture = WindowedLoop::Capture{*options.screenshot, options.screenshotAfter};
        }
        frontend::WindowedFrontend::Settings settings;
        // A screenshot is the same picture whatever the window is doing meanwhile.
        // A frame rate asked for is kept by the pacer alone, not held to the display's.
        settings.vsync = !capture && !options.fps;
        settings.pauseInBackground = !capture;
        // Without a display only a run that ends by itself is of use.
        settings.offscreenWithoutDisplay = capture || options.seconds;
        // The window (and SDL's video) outlives the engine, whose mixer and rumble use SDL too.
        frontend::WindowedFrontend frontend(settings);
        Engine engine(windowedServices(dir), options.seed);
        std::optional<TraceWriter> trace;
        if (options.trace) {
            trace.emplace(*options.trace, engine.time());
        }
        WindowedLoop loop(engine, frontend, capture, options.seconds, options.fps,
                          trace ? &*trace : nullptr);
        frontend.pollEvents(engine, WindowedLoop::fixedFrameTime);
        engine.setSceneBuilder(content::buildScene);
        engine.start();
        ScriptPlayer player(engine, std::move(*commands), frameTimesOf(options),
                            [&loop](double frameTime) { return loop.afterScriptFrame(frameTime); });
        player.play();
        if (!player.stopped()) {
            std::optional<Autoplay> bot;
            if (options.autoplay) {
                bot.emplace(engine);
            }
            loop.run(player.frameTimes(), bot ? &*bot : nullptr);
            if (loop.botStuck()) {
                std::cerr << "brawn: " << stuckMessage(*bot, engine.time().realtimeSinceStartup())
                          << '\n';
            }
        }
        // Before the trace is closed: the last values report there as they reach the disk.
        const bool saved = saveBeforeExit(engine.prefs(), std::cerr);
        if (trace && !trace->finish(std::cerr)) {
            return 1;
        }
        if (loop.captureFailed() || loop.botStuck()) {
            return 1;
        }
        if (engine.errorCount() != 0) {
            return 1;
        }
        return saved ? 0 : unsavedExitStatus;
    } catch (const std::exception& e) {
        std::cerr << "brawn: " << e.what() << '\n';
        return 1;
    }
}

} // namespace brawn::app
