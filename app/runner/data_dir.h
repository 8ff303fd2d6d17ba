#pragma once

#include <filesystem>
#include <optional>

namespace brawn::app {

// Where the player's progress lives: the given folder, or the user's data directory
// ($XDG_DATA_HOME/brawn, else ~/.local/share/brawn). The folder is created if it can be (the
// store reports it and tries again when it cannot); throws std::runtime_error with one clear
// sentence when there is no data directory to name.
std::filesystem::path prepareDataDir(const std::optional<std::filesystem::path>& requested);

} // namespace brawn::app
