/*
 * Turns the text of a settings file and a set of environment variables into a Settings value plus
 * a list of problem lines. File lines are applied first, from top to bottom, and the variables
 * after them, so the last usable value of a key wins. Both sources look keys up in one table and
 * store values through one local helper, so a value is read by the same rules wherever it came
 * from. The plain http rule joins two keys and is therefore checked at the end. The same table
 * also writes the documented template.
 */
#include "platform/settings/settings_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "platform/compat/charconv.h"

namespace brawn {

namespace {

// Longer than any address a person would type; a value past it is a mistake.
constexpr std::size_t maxAddressLength = 2048;

// The result is a view into the caller's characters, so it must not outlive them. Text made of
// spaces alone comes back empty.
std::string_view trim(std::string_view text) {
    // isspace is undefined for a negative char, hence the cast first.
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && lower(text.substr(0, prefix.size())) == prefix;
}

bool plainHttp(std::string_view address) {
    return startsWith(address, "http://");
}

// An http or https address with a host, and nothing in it that is not printable ASCII.
bool isWebAddress(std::string_view address) {
    if (address.size() > maxAddressLength ||
        std::any_of(address.begin(), address.end(), [](char c) {
            // Refuses the space along with control characters. The cast turns the bytes of
            // multi-byte characters into 0x80 or more, so the second test catches them.
            return static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 0x7f;
        })) {
        return false;
    }
    std::string_view rest;
    if (startsWith(address, "https://")) {
        rest = address.substr(8);
    } else if (plainHttp(address)) {
        rest = address.substr(7);
    } else {
        return false;
    }
    const std::size_t hostEnd = rest.find_first_of("/?#");
    return hostEnd != 0 && !rest.empty();
}

using Problem = std::optional<std::string>;

// An empty value sets the address to none.
Problem readAddress(std::string_view value, std::string& out) {
    // The target is written after this check, so a refused value leaves the earlier one in place.
    if (!value.empty() && !isWebAddress(value)) {
        return "not a web address (http:// or https:// and a host)";
    }
    out = std::string(value);
    return std::nullopt;
}

// Case is ignored, and an empty value is refused rather than taken as false.
Problem readSwitch(std::string_view value, bool& out) {
    const std::string word = lower(value);
    if (word == "true" || word == "yes" || word == "on" || word == "1") {
        out = true;
    } else if (word == "false" || word == "no" || word == "off" || word == "0") {
        out = false;
    } else {
        return "not true or false";
    }
    return std::nullopt;
}

constexpr float minRenderScale = 0.25f;

// "auto", or a share from 0.25 to 1.
Problem readScale(std::string_view value, std::optional<float>& out) {
    if (lower(value) == "auto") {
        // Clears a number set earlier, so a variable can bring back the renderer's choice over the
        // file.
        out.reset();
        return std::nullopt;
    }
    float scale = 0;
    const auto [end, error] = fromChars(value.data(), value.data() + value.size(), scale);
    // The number must use up the whole value, so "0.5x" is refused. The range tests are negated
    // because comparisons with NaN are false, which makes NaN fail here too.
    if (error != std::errc() || end != value.data() + value.size() || !(scale >= minRenderScale) ||
        !(scale <= 1.0f)) {
        return "not auto or a number from 0.25 to 1";
    }
    out = scale;
    return std::nullopt;
}

struct Key {
    const char* name;
    // What it means, for the documented template.
    const char* meaning;
    // An example value, commented out in the template.
    const char* example;
    // Returns the words that follow "<key> is" in the problem line, or nothing once the value is
    // stored. It is a plain function pointer, so the lambdas in the table cannot capture.
    Problem (*read)(Settings& settings, std::string_view value);
};

// The size is written out, so a new entry needs it raised. The order of entries is the order of
// the template and of reading the variables.
const std::array<Key, 4> keyTable{{
    {"analytics_endpoint",
     "Where analytics events (level started, completed, failed) are posted as JSON.\n"
     "An https address; none by default, so events wait on the device and are sent\n"
     "nowhere.",
     "https://collector.example.org/events",
     [](Settings& s, std::string_view v) { return readAddress(v, s.analyticsEndpoint); }},
    {"analytics_allow_http",
     "Allows a plain http analytics_endpoint (events then travel unencrypted): only for\n"
     "a collector on a network you trust. false by default.",
     "false", [](Settings& s, std::string_view v) { return readSwitch(v, s.analyticsAllowHttp); }},
    {"probe_address",
     "The address the game fetches on every load to tell whether it is online (it shows\n"
     "a small no-internet notice while that fails). Any http or https address that\n"
     "answers a GET will do, a page you run for instance. https://example.com/ by\n"
     "default; an empty value turns the check off and the game counts as online.",
     "https://status.example.org/",
     [](Settings& s, std::string_view v) { return readAddress(v, s.probeAddress); }},
    {"render_scale",
     "How sharp the 3D scene is drawn: the share of the window's width and height, from\n"
     "0.25 to 1 (the screens and their text stay sharp). Lower is faster on a slow\n"
     "device. auto by default: full on a graphics card, less on a software renderer.",
     "0.75", [](Settings& s, std::string_view v) { return readScale(v, s.renderScale); }},
}};

// Names must match exactly, capitals included. The pointer leads into the constant table, so it
// stays valid.
const Key* findKey(std::string_view name) {
    for (const Key& key : keyTable) {
        if (name == key.name) {
            return &key;
        }
    }
    return nullptr;
}

} // namespace

std::string SettingsReader::variableFor(std::string_view key) {
    std::string name = "BRAWN_";
    for (const char c : key) {
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

SettingsReader::Result SettingsReader::read(std::string_view fileText,
                                            const Environment& environment) {
    Result result;
    // Where the endpoint in force came from, to name it if it must be refused.
    std::string endpointFrom;
    auto apply = [&](const Key& key, std::string_view value, const std::string& where) {
        if (const Problem problem = key.read(result.settings, value)) {
            result.problems.push_back("settings: " + where + ": " + key.name + " is " + *problem +
                                      "; ignored");
        } else if (std::string_view(key.name) == "analytics_endpoint") {
            endpointFrom = where;
        }
    };

    int lineNo = 0;
    while (!fileText.empty()) {
        // Counted before any line is skipped, so the numbers match what an editor shows.
        ++lineNo;
        const std::size_t end = fileText.find('\n');
        // On a last line without a newline, end is npos and substr takes the rest. Trimming also
        // drops the '\r' of Windows line ends.
        const std::string_view line = trim(fileText.substr(0, end));
        fileText.remove_prefix(end == std::string_view::npos ? fileText.size() : end + 1);
        // '#' counts at the start of a line only; after a value it is part of that value.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::string where = "line " + std::to_string(lineNo);
        // The first '=' splits the line, so an address may contain more of them, as in "?a=b".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            result.problems.push_back("settings: " + where + ": not 'key = value'; ignored");
            continue;
        }
        const std::string_view name = trim(line.substr(0, equals));
        const Key* key = findKey(name);
        if (!key) {
            result.problems.push_back("settings: " + where + ": unknown key '" +
                                      std::string(name.substr(0, 64)) + "'; ignored");
            continue;
        }
        apply(*key, trim(line.substr(equals + 1)), where);
    }

    for (const Key& key : keyTable) {
        const std::string variable = variableFor(key.name);
        // Calling an empty std::function would throw, so having no environment reads as nothing
        // set.
        const char* value = environment ? environment(variable.c_str()) : nullptr;
        // An empty variable is skipped and so cannot clear an address, while "probe_address =" in
        // the file can.
        if (value && *value) {
            apply(key, trim(value), variable);
        }
    }

    Settings& s = result.settings;
    // Waits until both sources are read, because the switch may come after the endpoint or from
    // the other source.
    if (plainHttp(s.analyticsEndpoint) && !s.analyticsAllowHttp) {
        result.problems.push_back("settings: " + endpointFrom +
                                  ": analytics_endpoint is plain http, which is refused unless "
                                  "analytics_allow_http is true; no endpoint is used");
        // There is no falling back: an https endpoint from the file that a plain http variable
        // replaced is gone by now.
        s.analyticsEndpoint.clear();
    }
    return result;
}

// Each line written is blank or starts with '#', so reading the template back gives the defaults
// and no problems.
std::string SettingsReader::documentedTemplate() {
    std::string text = "# Brawn settings. One 'key = value' a line; '#' starts a comment.\n"
                       "# Each key can also be set by an environment variable, which wins:\n"
                       "# BRAWN_ and the key in capitals (BRAWN_PROBE_ADDRESS).\n";
    for (const Key& key : keyTable) {
        text += "\n";
        std::string_view meaning = key.meaning;
        while (!meaning.empty()) {
            const std::size_t end = meaning.find('\n');
            text += "# " + std::string(meaning.substr(0, end)) + "\n";
            meaning.remove_prefix(end == std::string_view::npos ? meaning.size() : end + 1);
        }
        text += "# " + std::string(key.name) + " = " + key.example + "\n";
    }
    return text;
}

} // namespace brawn
