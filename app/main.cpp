/*
 * Chooses from the arguments what the program runs: the balance study, the help or version text,
 * or the game, headless or in a window if the build has one.
 */
#include <csignal>
#include <iostream>
#include <string_view>

#include "app/balance/run_balance.h"
#include "app/runner/headless_runner.h"
#include "app/runner/options.h"

#ifdef BRAWN_HAS_FRONTEND
#include "app/windowed/windowed_runner.h"
#endif

// SIGPIPE is ignored before any branch because the worker pool needs it too: a write to a dead
// worker then fails with an error it can report.
int main(int argc, char** argv) {
    using namespace brawn::app;
    // A reader of the trace that goes away must end the run with a reason, not kill it unseen.
    std::signal(SIGPIPE, SIG_IGN);
    if (argc > 1 && std::string_view(argv[1]) == "balance") {
        return runBalance(argc - 2, argv + 2);
    }
    auto parsed = parseOptions(argc - 1, argv + 1);
    if (auto* error = std::get_if<OptionsError>(&parsed)) {
        std::cerr << "brawn: " << error->message << " (see brawn --help)\n";
        return 2;
    }
    const Options& options = std::get<Options>(parsed);
    if (options.help) {
        std::cout << usage();
        return 0;
    }
    if (options.version) {
        std::cout << "brawn " << BRAWN_VERSION << '\n';
        return 0;
    }
    if (options.headless) {
        return runHeadless(options);
    }
#ifdef BRAWN_HAS_FRONTEND
    return runWindowed(options);
#else
    std::cerr << "brawn: this build has no window yet; running the game headless\n";
    return runHeadless(options);
#endif
}
