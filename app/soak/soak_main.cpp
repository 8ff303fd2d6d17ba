// A day of play without a person: the bot plays the real game on the virtual clock for many
// hours (24 by default), and every interval the soak reports the memory the process holds and
// what the bot got done, and it shows every distinct error. It ends with a verdict: memory
// flat, progress in every interval, no error. Run it on the sanitizer build (scripts/soak).

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>

#include "app/runner/autoplay.h"
#include "app/runner/number_text.h"
#include "app/runner/options.h"
#include "app/runner/profile_store.h"
#include "app/soak/resident_memory.h"
#include "app/soak/soak_report.h"
#include "content/game_content.h"
#include "game/flow/stored_progress.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"

namespace {

using namespace brawn;
using namespace brawn::app;

struct SoakOptions {
    double hours = 24;
    double reportMinutes = 60;
    std::uint64_t seed = 1;
    int fps = 60;
    std::optional<std::filesystem::path> dataDir;
};

const char* const usage =
    "usage: brawn_soak [--hours H] [--report-minutes M] [--seed N] [--fps N] [--data-dir DIR]\n"
    "  --hours H            virtual hours of play (default 24)\n"
    "  --report-minutes M   virtual minutes between reports (default 60)\n"
    "  --seed N             seed of the random source (default 1)\n"
    "  --fps N              frames per second, 1 to 1000 (default 60)\n"
    "  --data-dir DIR       where the bot's progress is stored (default: a new temporary\n"
    "                       folder, removed at the end; never the player's own)\n";

std::optional<SoakOptions> parse(int argc, char** argv) {
    SoakOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::string value = i + 1 < argc ? argv[i + 1] : "";
        bool ok = i + 1 < argc;
        if (arg == "--hours") {
            ok = ok && readNumber(value, o.hours) && o.hours > 0;
        } else if (arg == "--report-minutes") {
            ok = ok && readNumber(value, o.reportMinutes) && o.reportMinutes > 0;
        } else if (arg == "--seed") {
            ok = ok && readNumber(value, o.seed);
        } else if (arg == "--fps") {
            ok = ok && readNumber(value, o.fps) && o.fps >= 1 && o.fps <= maxFps;
        } else if (arg == "--data-dir") {
            ok = ok && !value.empty();
            o.dataDir = value;
        } else {
            ok = false;
        }
        if (!ok) {
            std::cerr << "brawn_soak: cannot use '" << arg << "'\n" << usage;
            return std::nullopt;
        }
        ++i;
    }
    return o;
}

Autoplay::Progress since(const Autoplay::Progress& now, const Autoplay::Progress& before) {
    return {now.loads - before.loads, now.fightsWon - before.fightsWon,
            now.fightsLost - before.fightsLost, now.purchases - before.purchases,
            now.tattoos - before.tattoos};
}

bool soak(const SoakOptions& options, const std::filesystem::path& dir) {
    SoakReport report;
    int errors = 0;
    const Engine* running = nullptr;
    Log::setQuiet(true);
    Log::setSink([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) {
            ++errors;
            report.noteError(running ? running->time().realtimeSinceStartup() : 0,
                             std::string(text), std::cout);
        }
    });

    EngineServices services = EngineServices::recording();
    services.prefs = openProfileStore(dir, true);
    Engine engine(std::move(services), options.seed);
    running = &engine;
    engine.setSceneBuilder(content::buildScene);
    engine.start();
    Autoplay bot(engine);

    const auto started = std::chrono::steady_clock::now();
    const double frameTime = 1.0 / options.fps;
    const double end = options.hours * 3600.0;
    const double interval = options.reportMinutes * 60.0;
    double nextReport = interval;
    Autoplay::Progress reported;
    int errorsReported = 0;
    std::cout << "soak: " << options.hours << " virtual hours at " << options.fps << " fps, seed "
              << options.seed << ", data in " << dir.string() << '\n';
    SoakReport::printHeader(std::cout);
    // A stuck game is an error of the soak, which plays on: it may come loose, and the rest of
    // the day is still worth measuring.
    bool stalled = false;
    while (engine.time().realtimeSinceStartup() < end) {
        bot.step();
        if (bot.stuck() && !stalled) {
            ++errors;
            report.noteStall(engine.time().realtimeSinceStartup(), std::cout);
        }
        stalled = bot.stuck();
        engine.frame(frameTime);
        const double now = engine.time().realtimeSinceStartup();
        // Sums of frame times fall a hair short of a whole hour: the report that ends the day
        // also ends the loop, or one more frame would report an empty hour of its own.
        const bool last = now + 1e-6 >= end;
        if (now + 1e-6 >= nextReport || last) {
            nextReport += interval;
            SoakReport::Interval i;
            i.virtualHours = now / 3600.0;
            i.realSeconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            i.residentMiB = residentMiB();
            i.level = engine.prefs().getInt(keys::LvlDisplay, 1);
            i.done = since(bot.progress(), reported);
            i.errors = errors - errorsReported;
            reported = bot.progress();
            errorsReported = errors;
            SoakReport::printInterval(i, std::cout);
            std::cout.flush();
            report.addInterval(i);
        }
        if (last) {
            break;
        }
    }
    const bool sound = report.printSummary(std::cout);
    running = nullptr;
    Log::setSink({});
    return sound;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<SoakOptions> options = parse(argc, argv);
    if (!options) {
        return 2;
    }
    const bool temporary = !options->dataDir;
    const std::filesystem::path dir = options->dataDir.value_or(
        std::filesystem::temp_directory_path() / ("brawn-soak-" + std::to_string(::getpid())));
    std::filesystem::create_directories(dir);
    bool sound = false;
    try {
        sound = soak(*options, dir);
    } catch (const std::exception& e) {
        std::cerr << "brawn_soak: " << e.what() << '\n';
    }
    if (temporary) {
        std::filesystem::remove_all(dir);
    }
    return sound ? 0 : 1;
}
