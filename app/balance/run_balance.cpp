/*
 * Turns the arguments of the balance command into one replayed fight or a whole study. A single
 * trial plays in this process and prints its result line. A study forks its workers first, plays
 * its stages on them, then writes three files into the output directory and prints the curve
 * checks. A parse error returns 2, and a standard exception from the work returns 1 with its
 * message.
 */
#include "app/balance/run_balance.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>
#include <variant>

#include "app/balance/balance_options.h"
#include "app/balance/curve_plot.h"
#include "app/balance/progress_bar.h"
#include "app/balance/report.h"
#include "app/balance/study.h"
#include "app/balance/worker_pool.h"

namespace brawn::app {

namespace {

std::string commandLine(int argc, const char* const* argv) {
    std::string command = "brawn balance";
    for (int i = 0; i < argc; ++i) {
        command += ' ';
        command += argv[i];
    }
    return command;
}

// Closing before the check flushes what is still buffered, so a write that fails late also throws;
// a file that could not be opened fails the same check.
void writeFile(const std::filesystem::path& path, const std::function<void(std::ostream&)>& write) {
    std::ofstream out(path);
    write(out);
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace

int runBalance(int argc, const char* const* argv) {
    auto parsed = parseBalanceOptions(argc, argv);
    if (auto* error = std::get_if<BalanceOptionsError>(&parsed)) {
        std::cerr << "brawn balance: " << error->message << " (see brawn balance --help)\n";
        return 2;
    }
    const BalanceOptions& options = std::get<BalanceOptions>(parsed);
    if (options.help) {
        std::cout << balanceUsage();
        return 0;
    }
    try {
        if (options.trial) {
            // Does what workOn does for a fight line, but without a pool, so the job line in a
            // worker's failure message can be replayed alone.
            std::cout << toLine(playFight(fightTrialFromLine(*options.trial), options.study.trial))
                      << '\n';
            return 0;
        }
        std::filesystem::create_directories(options.out);
        // Captured by value and carried into each worker by the fork, so the settings need not
        // travel in the job lines.
        const TrialSettings settings = options.study.trial;
        WorkerPool pool(options.jobs,
                        [settings](const std::string& job) { return workOn(job, settings); });
        ProgressBar progress(std::cerr, ::isatty(STDERR_FILENO) != 0);
        const StudyResults study = runStudy(options.study, pool, progress);
        const std::string command = commandLine(argc, argv);
        writeFile(options.out / "balance.md",
                  [&](std::ostream& out) { writeTables(study, command, out); });
        writeFile(options.out / "trials.csv", [&](std::ostream& out) { writeFights(study, out); });
        writeFile(options.out / "curve.svg",
                  [&](std::ostream& out) { writeCurvePlot(study, out); });
        for (const std::string& line : curveChecks(study)) {
            std::cout << line << '\n';
        }
        std::cout << "wrote " << (options.out / "balance.md").string() << ", trials.csv and "
                  << "curve.svg\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "brawn balance: " << e.what() << '\n';
        return 1;
    }
}

} // namespace brawn::app
