#include "app/windowed/windowed_runner.h"

#include <future>
#include <iostream>
#include <memory>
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

namespace {

struct Game {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<TraceWriter> trace;
};

} // namespace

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
        // The game and its scene are made on a thread of their own while the window and its
        // renderer start here (neither touches the other); the first frame waits for both.
        AfterFirstFrame later;
        std::future<Game> building = std::async(std::launch::async, [&] {
            Game game;
            game.engine = std::make_unique<Engine>(windowedServices(dir, later), options.seed);
            if (options.trace) {
                game.trace = std::make_unique<TraceWriter>(*options.trace, game.engine->time());
            }
            // The window's size, until its first events tell the engine.
            game.engine->screen() = Screen{settings.width, settings.height};
            game.engine->setSceneBuilder(content::buildScene);
            game.engine->start();
            return game;
        });
        // The window (and SDL's video) outlives the engine, whose mixer and rumble use SDL too.
        std::optional<frontend::WindowedFrontend> window;
        try {
            window.emplace(settings);
        } catch (...) {
            building.wait();
            throw;
        }
        frontend::WindowedFrontend& frontend = *window;
        Game game = building.get();
        Engine& engine = *game.engine;
        const std::unique_ptr<TraceWriter>& trace = game.trace;
        WindowedLoop loop(engine, frontend, capture, options.seconds, options.fps, trace.get(),
                          [&later] { later.start(); });
        frontend.pollEvents(engine, WindowedLoop::fixedFrameTime);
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
