#include "app/runner/headless_runner.h"

#include <iostream>
#include <optional>

#include "app/runner/autoplay.h"
#include "app/runner/data_dir.h"
#include "app/runner/profile_store.h"
#include "app/runner/script_player.h"
#include "app/runner/trace_writer.h"
#include "content/game_content.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"

namespace brawn::app {

namespace {
constexpr double frameTime = 1.0 / 60.0;
// Without a script the runner shows this much of the game.
constexpr double defaultSeconds = 10.0;
// The bot plays long enough for a few rounds of the loop.
constexpr double defaultAutoplaySeconds = 120.0;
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
        Engine engine(std::move(services), options.seed);
        std::optional<TraceWriter> trace;
        if (options.trace) {
            trace.emplace(*options.trace, engine.time());
        }
        engine.setSceneBuilder(content::buildScene);
        engine.start();
        ScriptPlayer player(engine, std::move(*commands), frameTime);
        if (options.autoplay) {
            player.play();
            Autoplay bot(engine);
            const double end = options.seconds.value_or(defaultAutoplaySeconds);
            while (engine.time().realtimeSinceStartup() < end) {
                bot.step();
                engine.frame(frameTime);
            }
        } else if (options.seconds) {
            // The script runs within the limit; the rest of the time the game plays on.
            const double limit = *options.seconds;
            player.play();
            const double left = limit - engine.time().realtimeSinceStartup();
            if (left > 0) {
                engine.run(left, frameTime);
            }
        } else {
            player.play();
            engine.run(options.script ? 1.0 : defaultSeconds, frameTime);
        }
        const bool saved = saveBeforeExit(engine.prefs(), std::cerr);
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
