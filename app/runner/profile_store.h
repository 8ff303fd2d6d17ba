#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>

namespace brawn {
class PreferenceStore;
}

namespace brawn::app {

// The preference store of the player's profile in `dataDir`. A reproducible store reports what
// reached the disk at the same frame whatever the disk's speed (for the headless trace).
std::unique_ptr<PreferenceStore> openProfileStore(const std::filesystem::path& dataDir,
                                                  bool reproducible = false);

// Before the program ends: writes what the store holds and, when some of it cannot be saved,
// says which values on `out`. Returns whether everything is saved.
bool saveBeforeExit(PreferenceStore& store, std::ostream& out);

// The exit status of a run whose progress could not all be saved.
inline constexpr int unsavedExitStatus = 3;

} // namespace brawn::app
