#include "app/runner/headless_runner.h"

#include <iostream>
#include <optional>

#include "app/runner/autoplay.h"
#include "app/runner/data_dir.h"
#include "app/runner/first_frame_mark.h"
#include "app/runner/profile_store.h"
#include "app/runner/script_player.h"
#include "app/runner/settings_file.h"
#include "app/runner/trace_writer.h"
#include "content/game_content.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"

namespace brawn::app {

namespace {
// Without a time limit the runner shows this much of the game, or this much after a script.
constexpr double defaultSeconds = 10.0;
constexpr double afterScriptSeconds = 1.0;
// The bot plays long enough for a few rounds of the loop.
constexpr double defaultAutoplaySeconds = 120.0;
// Sums of frame times do not land exactly on the limit.
constexpr double slack = 1e-9;
} // namespace

int runHeadless(const Options& options) {
    std::optional<std::vector<ScriptCommand>> commands = scriptCommands(options.script);
    if (!commands) {
        return 2;
    }
    // Developer info lines would drown the trace; warnings and errors still show.
    Log::setQuiet(true);
    try {
        const auto dir = prepareDataDir(options.dataDir);
        EngineServices services = EngineServices::recording();
        services.prefs = openProfileStore(dir, true);
        services.settings = loadSettings(dir);
        Engine engine(std::move(services), options.seed);
        std::optional<TraceWriter> trace;
        if (options.trace) {
            trace.emplace(*options.trace, engine.time());
        }
        std::optional<double> limit = options.seconds;
        if (!limit && options.autoplay) {
            limit = defaultAutoplaySeconds;
        }
        auto now = [&engine] { return engine.time().realtimeSinceStartup(); };
        auto goOn = [&] {
            return !(trace && trace->error()) && !(limit && now() + slack >= *limit);
        };

        engine.setSceneBuilder(content::buildScene);
        engine.start();
        FirstFrameMark firstFrame;
        ScriptPlayer player(engine, std::move(*commands), frameTimesOf(options), [&](double) {
            firstFrame.frameDone();
            return goOn();
        });
        if (goOn()) {
            player.play();
        }
        if (!limit) {
            limit = now() + (options.script ? afterScriptSeconds : defaultSeconds);
        }
        std::optional<Autoplay> bot;
        if (options.autoplay) {
            bot.emplace(engine);
        }
        bool stuck = false;
        while (!stuck && goOn()) {
            if (bot) {
                bot->step();
                stuck = bot->stuck();
                if (stuck) {
                    std::cerr << "brawn: " << stuckMessage(*bot, now()) << '\n';
                    break;
                }
            }
            engine.frame(player.frameTimes().next());
            firstFrame.frameDone();
        }
        // Before the trace is closed: the last values report there as they reach the disk.
        const bool saved = saveBeforeExit(engine.prefs(), std::cerr);
        if (trace && !trace->finish(std::cerr)) {
            return 1;
        }
        if (stuck || engine.errorCount() != 0) {
            return 1;
        }
        return saved ? 0 : unsavedExitStatus;
    } catch (const std::exception& e) {
        std::cerr << "brawn: " << e.what() << '\n';
        return 1;
    }
}

} // namespace brawn::app
