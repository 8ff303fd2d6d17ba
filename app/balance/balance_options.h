#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "app/balance/study.h"

namespace brawn::app {

// What `brawn balance` was asked for.
struct BalanceOptions {
    StudyOptions study;
    // Worker processes; all cores by default.
    int jobs = 1;
    std::filesystem::path out = "balance";
    // Plays this one trial line (as the raw table writes it) and prints its outcome.
    std::optional<std::string> trial;
    bool help = false;
};

struct BalanceOptionsError {
    std::string message;
};

// Reads the arguments after "balance"; the first fault found is the error.
std::variant<BalanceOptions, BalanceOptionsError> parseBalanceOptions(int argc,
                                                                      const char* const* argv);
std::string balanceUsage();

} // namespace brawn::app
