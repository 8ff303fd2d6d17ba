#pragma once

#include <filesystem>
#include <memory>

namespace brawn {
class PreferenceStore;
}

namespace brawn::app {

// The preference store of the player's profile in `dataDir`.
std::unique_ptr<PreferenceStore> openProfileStore(const std::filesystem::path& dataDir);

} // namespace brawn::app
