/*
 * Reads a script into a list of commands, stopping at the first fault. Text goes through a size
 * check, is split into lines and then into words, and the first word picks the command and the
 * rules for the rest. Loading from a file adds the checks on the path and the reading, then hands
 * the text to the same parser. Names of buttons, keys and patterns are passed on unchecked, so a
 * wrong one is not noticed here.
 */
#include "app/runner/script.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <string_view>

#include "app/runner/finger_drawing.h"
#include "app/runner/number_text.h"

namespace brawn::app {

namespace {

bool parseSeconds(const std::string& text, double& out) {
    return readNumber(text, out) && std::isfinite(out) && out >= 0;
}

bool parseCount(const std::string& text, int& out) {
    return readNumber(text, out) && out > 0;
}

bool parseNoise(const std::string& text, float& out) {
    // Older scripts say 'noise' for a careful hand.
    if (text == "noise") {
        out = FingerDrawing::carefulHand;
        return true;
    }
    double noise = 0;
    // The value is read as a double, and converting one beyond float's range is undefined, so it
    // is refused first.
    if (!parseSeconds(text, noise) || noise > std::numeric_limits<float>::max()) {
        return false;
    }
    out = static_cast<float>(noise);
    return true;
}

// Editors on some systems start a UTF-8 text with one.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

ScriptError fault(int line, const std::string& what) {
    return {"script line " + std::to_string(line) + ": " + what};
}

} // namespace

std::variant<std::vector<ScriptCommand>, ScriptError> parseScript(const std::string& text) {
    if (text.size() > maxScriptBytes) {
        return ScriptError{"the script is larger than 1 MiB"};
    }
    std::vector<ScriptCommand> commands;
    std::istringstream in(text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size())
                                                          : text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so messages and commands carry the
        // line number an editor shows.
        ++lineNo;
        std::istringstream words(raw);
        std::vector<std::string> w;
        // Splitting on whitespace also drops the carriage return of a Windows line ending.
        for (std::string word; words >> word;) {
            w.push_back(word);
        }
        // The empty check must come first, as there is no first word to look at otherwise. Only a
        // line that starts with '#' is a comment; a '#' further on counts as one more word.
        if (w.empty() || w[0][0] == '#') {
            continue;
        }
        ScriptCommand c;
        c.line = lineNo;
        const std::string& verb = w[0];
        if (verb == "wait") {
            c.kind = ScriptCommand::Kind::Wait;
            if (w.size() != 2 || !parseSeconds(w[1], c.seconds)) {
                return fault(lineNo, "'wait' takes a number of seconds");
            }
        } else if (verb == "tap") {
            c.kind = ScriptCommand::Kind::Tap;
            // The gap between taps unless 'every' gives another.
            c.seconds = 0.1;
            std::size_t i = 1;
            // The count may be left out: 'tap every 0.2' skips this step and leaves the count at
            // its default.
            if (i < w.size() && w[i] != "every") {
                if (!parseCount(w[i], c.count)) {
                    return fault(lineNo, "'tap' takes a count from 1 to " +
                                             std::to_string(std::numeric_limits<int>::max()));
                }
                ++i;
            }
            if (i < w.size()) {
                // For 'tap 5 every 0.2' the index is 2 and the line has four words, so exactly one
                // word follows 'every'. The size test stands before the read of that word, so a
                // bare 'tap every' is refused without reading past the end.
                if (w[i] != "every" || i + 2 != w.size() || !parseSeconds(w[i + 1], c.seconds)) {
                    return fault(lineNo, "'tap' reads 'tap [N] [every SECONDS]'");
                }
            }
        } else if (verb == "click" || verb == "key") {
            c.kind = verb == "click" ? ScriptCommand::Kind::Click : ScriptCommand::Kind::Key;
            if (w.size() != 2) {
                return fault(lineNo, "'" + verb + "' takes one name");
            }
            c.name = w[1];
        } else if (verb == "draw") {
            c.kind = ScriptCommand::Kind::Draw;
            if (w.size() < 2 || w.size() > 3 || (w.size() == 3 && !parseNoise(w[2], c.noise))) {
                return fault(lineNo, "'draw' reads 'draw PATTERN [NOISE]', NOISE a number of 0 "
                                     "or more (0.3 a careful hand, 1 a hurried one)");
            }
            c.name = w[1];
        } else if (verb == "reload" || verb == "dump-ui") {
            c.kind = verb == "reload" ? ScriptCommand::Kind::Reload : ScriptCommand::Kind::DumpUi;
            if (w.size() != 1) {
                return fault(lineNo, "'" + verb + "' takes nothing");
            }
        } else if (verb == "network") {
            c.kind = ScriptCommand::Kind::Network;
            if (w.size() != 2 || (w[1] != "online" && w[1] != "offline")) {
                return fault(lineNo, "'network' reads 'network online' or 'network offline'");
            }
            c.online = w[1] == "online";
        } else {
            return fault(lineNo, "unknown command '" + verb + "'");
        }
        commands.push_back(std::move(c));
    }
    return commands;
}

std::variant<std::vector<ScriptCommand>, ScriptError>
loadScript(const std::filesystem::path& path) {
    const std::string name = "the script '" + path.string() + "'";
    std::error_code ec;
    // On some systems a directory opens like a file and fails only when read, so it gets its own
    // message. With the error code nothing is thrown; a path that cannot be examined goes on to
    // the open below.
    if (std::filesystem::is_directory(path, ec)) {
        return ScriptError{name + " is a directory"};
    }
    // Cleared so that a code left by an earlier call is not given as the reason.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return ScriptError{"cannot read " + name + ": " + std::strerror(errno)};
    }
    // One byte past the limit tells a script that is too long, even from a device that never
    // ends, without reading more.
    std::string text(maxScriptBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A script shorter than the buffer ends the read with the end and fail bits set, which is the
    // normal case; only the bad bit means a read error.
    if (in.bad()) {
        return ScriptError{"cannot read " + name};
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    // The parser has the same limit, but checking here lets the message name the file.
    if (text.size() > maxScriptBytes) {
        return ScriptError{name + " is larger than 1 MiB"};
    }
    return parseScript(text);
}

std::optional<std::vector<ScriptCommand>>
scriptCommands(const std::optional<std::filesystem::path>& path) {
    if (!path) {
        // No script is an empty list, not a failure; an empty optional means the fault has already
        // been printed.
        return std::vector<ScriptCommand>{};
    }
    auto loaded = loadScript(*path);
    if (auto* error = std::get_if<ScriptError>(&loaded)) {
        std::cerr << "brawn: " << error->message << '\n';
        return std::nullopt;
    }
    return std::get<std::vector<ScriptCommand>>(std::move(loaded));
}

} // namespace brawn::app
