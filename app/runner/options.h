#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace brawn::app {

// What the command line asked for.
struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::optional<std::filesystem::path> dataDir;
    std::uint64_t seed = 1;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> script;
    std::optional<std::string> trace; // a file, or "-" for standard output
    bool autoplay = false;
    std::optional<std::filesystem::path> screenshot;
    double screenshotAfter = 1.0;
};

struct OptionsError {
    std::string message;
};

// Reads the arguments after the program name; the first fault found is the error.
std::variant<Options, OptionsError> parseOptions(int argc, const char* const* argv);

std::string usage();

} // namespace brawn::app
