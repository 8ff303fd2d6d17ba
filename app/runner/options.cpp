/*
 * Turns command-line words into an Options value or the first error met. The parser walks the
 * words once, each option that needs a value taking the following word, and checks number ranges
 * on the spot. Rules about pairs of options wait until all words are read, so the order they were
 * typed in does not matter. The frame times are worked out later from the finished Options, which
 * relies on the ranges checked here.
 */
#include "app/runner/options.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "app/runner/number_text.h"

namespace brawn::app {

namespace {

constexpr int defaultFps = 60;
// A frame longer than a second is no frame rate but a stall.
constexpr double longestFrameTime = 1.0;

// Cuts the text at each comma: '0.008,0.033' gives 0.008, drops six characters, then finds no
// comma and takes the rest as the last time. An empty word, as after a trailing comma, is not a
// number and fails the whole list. On success the list holds at least one time.
bool parseFrameTimes(std::string_view text, std::vector<double>& out) {
    // A repeated --frame-times replaces the earlier list instead of adding to it.
    out.clear();
    for (;;) {
        const std::size_t comma = text.find(',');
        double seconds = 0;
        // The finite check is needed beside the range: a NaN compares false with both limits and
        // would pass them.
        if (!readNumber(text.substr(0, comma), seconds) || !std::isfinite(seconds) ||
            seconds <= 0 || seconds > longestFrameTime) {
            return false;
        }
        out.push_back(seconds);
        if (comma == std::string_view::npos) {
            return true;
        }
        text.remove_prefix(comma + 1);
    }
}

} // namespace

std::string usage() {
    return "usage: brawn [options]\n"
           "  (no options)          play the game in a window\n"
           "  --headless            run the game without a window, on the virtual clock; its\n"
           "                        network is simulated: online until 'network offline'\n"
           "  --data-dir DIR        where the progress is stored (default: the user's data "
           "directory)\n"
           "  --seed N              seed of the random source (default 1)\n"
           "  --seconds S           virtual seconds to run, script included\n"
           "  --fps N               frames a second, 1 to 1000 (default 60); the window also\n"
           "                        paces its frames at N, with vsync off\n"
           "  --frame-times LIST    uneven frames: seconds per frame, comma-separated, played in\n"
           "                        turn and over again (e.g. 0.008,0.033,0.016); each above 0\n"
           "                        and at most 1; not with --fps\n"
           "  --script FILE         a script of wait/tap/click/key/draw/reload/dump-ui/network\n"
           "                        lines\n"
           "  --autoplay            a bot plays the whole loop\n"
           "  --trace FILE|-        write what a player could observe as JSON lines\n"
           "  --screenshot FILE     render, save a PNG after --after seconds, and quit\n"
           "  --after SECONDS       game time before the screenshot (default 1)\n"
           "  --help, --version\n";
}

std::variant<Options, OptionsError> parseOptions(int argc, const char* const* argv) {
    Options o;
    // The delay has a default, so its value cannot tell whether --after was given; this flag can.
    bool after = false;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves the loop's own index on, so the word taken as a value is not read again as an
        // option. It may start with a dash, which lets '--trace -' through.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= argc) {
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--data-dir" || arg == "--script" || arg == "--trace" ||
                   arg == "--screenshot") {
            if (!value(v) || v.empty()) {
                return OptionsError{arg + " needs a value"};
            }
            if (arg == "--data-dir") {
                o.dataDir = v;
            } else if (arg == "--script") {
                o.script = v;
            } else if (arg == "--trace") {
                o.trace = v;
            } else {
                o.screenshot = v;
            }
        } else if (arg == "--seed") {
            // The type of the seed field sets the accepted range, which the message spells out
            // from the same type.
            if (!value(v) || !readNumber(v, o.seed)) {
                return OptionsError{"--seed needs a whole number from 0 to " +
                                    std::to_string(std::numeric_limits<std::uint64_t>::max())};
            }
        } else if (arg == "--fps") {
            int fps = 0;
            if (!value(v) || !readNumber(v, fps) || fps < 1 || fps > maxFps) {
                return OptionsError{"--fps needs a whole number of frames from 1 to 1000"};
            }
            o.fps = fps;
        } else if (arg == "--frame-times") {
            if (!value(v) || !parseFrameTimes(v, o.frameTimes)) {
                return OptionsError{"--frame-times needs seconds per frame separated by commas, "
                                    "each above 0 and at most 1"};
            }
        } else if (arg == "--seconds" || arg == "--after") {
            double s = 0;
            // Zero is allowed here, unlike for a frame time.
            if (!value(v) || !readNumber(v, s) || !std::isfinite(s) || s < 0) {
                return OptionsError{arg + " needs a number of seconds of 0 or more"};
            }
            if (arg == "--seconds") {
                o.seconds = s;
            } else {
                o.screenshotAfter = s;
                after = true;
            }
        } else {
            return OptionsError{"unknown option '" + arg + "'"};
        }
    }
    // A non-empty list is proof that --frame-times was given, since a list that parsed is never
    // empty.
    if (o.fps && !o.frameTimes.empty()) {
        return OptionsError{"--fps and --frame-times cannot be used together"};
    }
    // Each alone would be ignored: a game that never ends instead of a picture.
    if (after && !o.screenshot) {
        return OptionsError{"--after goes with --screenshot"};
    }
    if (o.screenshot && o.headless) {
        return OptionsError{"--screenshot needs the window: not with --headless"};
    }
    return o;
}

FrameTimes frameTimesOf(const Options& options) {
    if (!options.frameTimes.empty()) {
        return FrameTimes(options.frameTimes);
    }
    // A rate of 50 gives 0.02 seconds a frame. The parser keeps the rate at 1 or more, so the
    // division is by no zero.
    return FrameTimes(1.0 / options.fps.value_or(defaultFps));
}

} // namespace brawn::app
