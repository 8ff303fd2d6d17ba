#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings/settings.h"

namespace brawn {

// The one reader of the settings: the text of a settings file, then environment variables that
// override it. The file has one "key = value" a line; blank lines and lines starting with '#'
// are skipped. Each key may also be set by the variable BRAWN_ and the key in capitals
// (analytics_endpoint by BRAWN_ANALYTICS_ENDPOINT). A line or a variable that cannot be used (an
// unknown key, a bad value, an endpoint that is plain http while that is not allowed) leaves
// the setting as it was and gives one problem line; nothing here throws.
//
// To add a setting: a field in Settings, and one entry in the key table of settings_reader.cpp
// (its name, what it means, and how its value is read).
class SettingsReader {
public:
    // Reads an environment variable; empty or absent means "not set". The desktop passes
    // getenv, the browser and tests their own.
    using Environment = std::function<const char*(const char* name)>;

    struct Result {
        Settings settings;
        // One line each, naming the line or variable.
        std::vector<std::string> problems;
    };

    static Result read(std::string_view fileText, const Environment& environment);
    // A settings file with every key commented out and explained, for a new data directory.
    static std::string documentedTemplate();
    // The environment variable that sets `key`.
    static std::string variableFor(std::string_view key);
};

} // namespace brawn
