#include "app/runner/profile_store.h"

#include <chrono>
#include <ostream>

#include "platform/prefs/sqlite_preference_store.h"

namespace brawn::app {

namespace {
// Long enough for a slow disk, short enough that a full one does not hold the exit up.
constexpr std::chrono::seconds exitSaveWait{3};
} // namespace

std::unique_ptr<PreferenceStore> openProfileStore(const std::filesystem::path& dataDir,
                                                  bool reproducible) {
    SqlitePreferenceStore::Options options;
    options.settleEachPoll = reproducible;
    return std::make_unique<SqlitePreferenceStore>(dataDir / "profile.db", options);
}

bool saveBeforeExit(PreferenceStore& store, std::ostream& out) {
    const auto unsaved = store.flush(exitSaveWait);
    if (unsaved.empty()) {
        return true;
    }
    out << "brawn: " << unsaved.size() << " stored values could not be saved (";
    for (std::size_t i = 0; i < unsaved.size(); ++i) {
        out << (i > 0 ? ", " : "") << unsaved[i];
    }
    out << "); the next start on this machine writes them, unless it restarts first\n";
    return false;
}

} // namespace brawn::app
