#pragma once

#include <filesystem>

#include "platform/settings/settings.h"

namespace brawn::app {

// The settings file's name in the data directory.
inline constexpr const char* settingsFileName = "settings.conf";

// The game's settings: the settings file in `dataDir`, then the environment. A data directory
// without one, or with an empty one, gets a file with every key commented out and explained, for
// a person to edit; it is written whole or not at all.
// Each problem (a file that cannot be read, an unknown key, a bad value) is logged as one
// warning and changes nothing; this never throws.
Settings loadSettings(const std::filesystem::path& dataDir);

} // namespace brawn::app
