#include "app/runner/profile_store.h"

#include "platform/prefs/sqlite_preference_store.h"

namespace brawn::app {

std::unique_ptr<PreferenceStore> openProfileStore(const std::filesystem::path& dataDir) {
    return std::make_unique<SqlitePreferenceStore>(dataDir / "profile.db");
}

} // namespace brawn::app
