#pragma once

#include <filesystem>
#include <optional>

namespace brawn::app {

// Where the player's progress lives: the given folder, or the user's data directory
// ($XDG_DATA_HOME/brawn, else ~/.local/share/brawn). The folder is created if needed; throws
// std::runtime_error with one clear sentence when that is impossible.
std::filesystem::path prepareDataDir(const std::optional<std::filesystem::path>& requested);

} // namespace brawn::app
