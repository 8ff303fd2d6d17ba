#include "app/runner/options.h"

#include <cmath>

#include "platform/compat/charconv.h"

namespace brawn::app {

namespace {

template <class T> bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = fromChars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

} // namespace

std::string usage() {
    return "usage: brawn [options]\n"
           "  (no options)          play the game in a window\n"
           "  --headless            run the game without a window, on the virtual clock\n"
           "  --data-dir DIR        where the progress is stored (default: the user's data "
           "directory)\n"
           "  --seed N              seed of the random source (default 1)\n"
           "  --seconds S           virtual seconds to run headless\n"
           "  --script FILE         a script of wait/tap/click/key/draw/reload lines\n"
           "  --autoplay            a bot plays the whole loop\n"
           "  --trace FILE|-        write what a player could observe as JSON lines\n"
           "  --screenshot FILE     render, save a PNG after --after seconds, and quit\n"
           "  --after SECONDS       game time before the screenshot (default 1)\n"
           "  --help, --version\n";
}

std::variant<Options, OptionsError> parseOptions(int argc, const char* const* argv) {
    Options o;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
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
            if (!value(v) || !parseNumber(v, o.seed)) {
                return OptionsError{"--seed needs a whole number of 0 or more"};
            }
        } else if (arg == "--seconds" || arg == "--after") {
            double s = 0;
            if (!value(v) || !parseNumber(v, s) || !std::isfinite(s) || s < 0) {
                return OptionsError{arg + " needs a number of seconds of 0 or more"};
            }
            if (arg == "--seconds") {
                o.seconds = s;
            } else {
                o.screenshotAfter = s;
            }
        } else {
            return OptionsError{"unknown option '" + arg + "'"};
        }
    }
    return o;
}

} // namespace brawn::app
