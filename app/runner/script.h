#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace brawn::app {

// One line of a runner script.
struct ScriptCommand {
    enum class Kind { Wait, Tap, Click, Key, Draw, Reload, DumpUi, Network };
    Kind kind = Kind::Wait;
    int line = 0;
    double seconds = 0; // wait: how long; tap: the spacing of repeated taps
    int count = 1;      // tap: how many
    std::string name;   // click: object name; key: key name; draw: pattern name
    float noise = 0;    // draw: how shaky the hand is (0 exact, 0.3 careful, 1 hurried)
    bool online = true; // network: whether the simulated network answers
};

struct ScriptError {
    std::string message; // names the line
};

// A script is a short text written by a person; anything longer is a mistake, and reading on
// would only fill the memory.
constexpr std::size_t maxScriptBytes = std::size_t{1} << 20;

// Reads a script: one command per line; blank lines and lines starting with '#' are skipped, and
// so is a byte order mark at the start. A text longer than maxScriptBytes is refused.
std::variant<std::vector<ScriptCommand>, ScriptError> parseScript(const std::string& text);
// Reads the file (or pipe) at `path`; refuses a directory, a file it cannot read and one longer
// than maxScriptBytes, without reading past the limit.
std::variant<std::vector<ScriptCommand>, ScriptError> loadScript(const std::filesystem::path& path);

// The commands of the script at `path`, or none without a path. For a script that cannot be
// used, prints its one error line and gives nothing: the program then exits with status 2.
std::optional<std::vector<ScriptCommand>>
scriptCommands(const std::optional<std::filesystem::path>& path);

} // namespace brawn::app
