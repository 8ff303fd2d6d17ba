/*
 * Turns the arguments that follow the subcommand into a BalanceOptions, or into a message about
 * the first one that does not fit, and holds the usage text. Options come as a name and a value,
 * except the help flags, which stand alone. The parser starts from the defaults, checks the name,
 * takes the next argument as its value and tests the range before it stores a number. The
 * whole-number options share one lookup from name to field, which serves both to recognise the
 * name and to store the value.
 */
#include "app/balance/balance_options.h"

#include <cmath>
#include <sstream>
#include <thread>

#include "app/runner/number_text.h"

namespace brawn::app {

namespace {

// Both bounds are inclusive. Unreadable text and a number out of range give the same nullopt, so
// the caller words the message.
std::optional<int> wholeNumber(const std::string& text, int lowest, int highest) {
    int value = 0;
    if (!readNumber(text, value) || value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> number(const std::string& text, double lowest, double highest) {
    double value = 0;
    // isfinite is needed for NaN: comparisons with it are false, so the two range tests alone
    // would let it through.
    if (!readNumber(text, value) || !std::isfinite(value) || value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

// The field a whole-number option sets, or none for another name.
int* countOption(const std::string& name, BalanceOptions& options) {
    // Built anew on each call because it holds addresses inside the given options; a returned
    // pointer is good only as long as that object lives.
    const std::pair<const char*, int*> counts[] = {
        {"--seeds", &options.study.seeds},
        {"--jobs", &options.jobs},
        {"--max-upgrades", &options.study.maxUpgrades},
        {"--campaign-seeds", &options.study.campaignSeeds},
        {"--effect-upgrades", &options.study.effectUpgrades},
    };
    for (const auto& [option, field] : counts) {
        if (name == option) {
            return field;
        }
    }
    return nullptr;
}

} // namespace

// The defaults quoted here are plain text, not taken from the fields, so a default changed in a
// struct has to be changed here by hand too.
std::string balanceUsage() {
    return "usage: brawn balance [options]\n"
           "Plays bot players over levels, seeds and upgrade paths on the real game (headless,\n"
           "on every core) and writes balance.md (tables), trials.csv (every fight) and\n"
           "curve.svg (the plot) to the output folder.\n"
           "  --fps LIST             frame rates, comma-separated (default 30,60)\n"
           "  --levels A-B           displayed levels (default 1-30)\n"
           "  --seeds N              fights per bot, level and loadout (default 5)\n"
           "  --jobs N               worker processes (default: every core)\n"
           "  --out DIR              output folder (default ./balance)\n"
           "  --max-upgrades N       most upgrades a search tries on one path (default 63)\n"
           "  --training-minutes M   training before each campaign fight; 0: no campaigns\n"
           "                         (default 3)\n"
           "  --campaign-seeds N     campaigns per bot (default 3)\n"
           "  --effect-upgrades N    upgrades of each kind whose effect is shown (default 20)\n"
           "  --fight-seconds S      a fight still open after this long is not won (default 60)\n"
           "  --jitter J             largest share by which a tap is early or late (default 0.15)\n"
           "  --trial LINE           play one fight, LEVEL STAMINA POWER STYLE SEED FPS (as in\n"
           "                         trials.csv, style b8 = bursts at 8/s, c12 = continuous at\n"
           "                         12/s), and print its outcome\n";
}

std::variant<BalanceOptions, BalanceOptionsError> parseBalanceOptions(int argc,
                                                                      const char* const* argv) {
    BalanceOptions options;
    // hardware_concurrency returns 0 when the count cannot be told; max then still leaves one
    // worker.
    options.jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    StudyOptions& study = options.study;
    auto fail = [](const std::string& message) { return BalanceOptionsError{message}; };
    // Starts at 0, as argv[0] is already an option here and not a program name.
    for (int i = 0; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--help" || name == "-h") {
            // Help takes no value and does not end the loop, so a bad option after it still gives
            // an error.
            options.help = true;
            continue;
        }
        // Tested before the value is fetched, so an unknown name in last place is reported as
        // unknown and not as lacking a value. The final else below relies on this list too, so a
        // new option needs both an entry here and a branch of its own.
        const bool known = countOption(name, options) || name == "--fps" || name == "--levels" ||
                           name == "--out" || name == "--training-minutes" ||
                           name == "--fight-seconds" || name == "--jitter" || name == "--trial";
        if (!known) {
            return fail("unknown option " + name);
        }
        if (i + 1 >= argc) {
            return fail(name + " needs a value");
        }
        const std::string value = argv[++i];
        if (name == "--fps") {
            // The list replaces the default rates instead of adding to them.
            study.fps.clear();
            std::istringstream list(value);
            std::string item;
            while (std::getline(list, item, ',')) {
                const auto fps = wholeNumber(item, 1, 1000);
                if (!fps) {
                    return fail("--fps takes frame rates from 1 to 1000, comma-separated");
                }
                study.fps.push_back(*fps);
            }
            // An empty value gives getline nothing to read, so the loop body never runs and only
            // this test catches it.
            if (study.fps.empty()) {
                return fail("--fps takes frame rates from 1 to 1000, comma-separated");
            }
        } else if (name == "--levels") {
            // Without a dash, substr(0, npos) is the whole text and first serves as last too: "7"
            // means levels 7 to 7, while "3-12" splits into 3 and 12.
            const std::size_t dash = value.find('-');
            const auto first = wholeNumber(value.substr(0, dash), 1, 999);
            const auto last =
                dash == std::string::npos ? first : wholeNumber(value.substr(dash + 1), 1, 999);
            if (!first || !last || *last < *first) {
                return fail("--levels takes A-B with 1 <= A <= B <= 999, or one level");
            }
            study.firstLevel = *first;
            study.lastLevel = *last;
        } else if (int* count = countOption(name, options)) {
            // The two upgrade limits may be 0; seeds, jobs and campaign seeds start at 1.
            const int lowest = name == "--max-upgrades" || name == "--effect-upgrades" ? 0 : 1;
            const auto n = wholeNumber(value, lowest, 1000);
            if (!n) {
                return fail(name + " takes a whole number from " + std::to_string(lowest) +
                            " to 1000");
            }
            *count = *n;
        } else if (name == "--out") {
            options.out = value;
        } else if (name == "--training-minutes") {
            const auto m = number(value, 0, 60);
            if (!m) {
                return fail("--training-minutes takes minutes from 0 to 60");
            }
            study.trainingMinutes = *m;
        } else if (name == "--fight-seconds") {
            const auto s = number(value, 1, 3600);
            if (!s) {
                return fail("--fight-seconds takes seconds from 1 to 3600");
            }
            study.trial.fightSeconds = *s;
        } else if (name == "--jitter") {
            // At most 0.5 keeps the bot's factor 1 + jitter between 0.5 and 1.5, so the gap
            // between two taps never shrinks to nothing.
            const auto j = number(value, 0, 0.5);
            if (!j) {
                return fail("--jitter takes a share from 0 to 0.5");
            }
            study.trial.jitter = *j;
        } else {
            // Only --trial can get here. Its text is stored as given and not checked in this
            // function.
            options.trial = value;
        }
    }
    return options;
}

} // namespace brawn::app
