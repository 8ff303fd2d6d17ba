#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/runner/frame_times.h"

namespace brawn::app {

// The highest steady frame rate a run may ask for.
inline constexpr int maxFps = 1000;

// What the command line asked for.
struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::optional<std::filesystem::path> dataDir;
    std::uint64_t seed = 1;
    std::optional<double> seconds;
    // A steady frame rate asked for; the window also paces its frames at it.
    std::optional<int> fps;
    // Frame times in seconds, played in turn; empty unless asked for.
    std::vector<double> frameTimes;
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

// The frame times the options ask for: the list, else the rate, else 60 frames a second.
FrameTimes frameTimesOf(const Options& options);

} // namespace brawn::app
