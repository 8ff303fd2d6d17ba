/*
 * Builds the per-character keys and reads stored numbers through checks that swap an unusable
 * value for a usable one. The three readers share one set of reported keys, which the registered
 * reset empties for a new run.
 */
#include "game/flow/stored_progress.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "platform/core/log.h"
#include "platform/core/program_statics.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"

namespace brawn {

namespace keys {
std::string blendShapeOf(int character) {
    return BlendShape + std::to_string(character);
}
std::string unlockedPlayerOf(int character) {
    return UnlockedPlayer + std::to_string(character);
}
} // namespace keys

PreferenceStore& prefs() {
    return Engine::current().prefs();
}

namespace {
// Each replaced value is reported once per launch, however often it is read.
std::set<std::string, std::less<>>& reported() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}
const bool storedProgressStaticsRegistered = ProgramStatics::add([] { reported().clear(); });

template <typename T> void warnReplaced(std::string_view key, T stored, T used) {
    // Only a key's first report gets past this, even if a later bad value differs.
    if (!reported().emplace(key).second) {
        return;
    }
    std::ostringstream line;
    line << "stored \"" << key << "\" is " << stored << ", which play never writes; using " << used;
    Log::warning(line.str());
}
} // namespace

// The default is returned unchecked: with a count of 0 no value passes, and a default of 0 still
// comes back, so an empty list needs its own check.
int storedIndex(std::string_view key, int defaultValue, int count) {
    const int stored = prefs().getInt(key, defaultValue);
    if (stored >= 0 && stored < count) {
        return stored;
    }
    warnReplaced(key, stored, defaultValue);
    return defaultValue;
}

int storedAmount(std::string_view key, int defaultValue, int lowest, int highest) {
    const int stored = prefs().getInt(key, defaultValue);
    // std::clamp requires lowest not to exceed highest. With limits 1 and 100, a stored 250 reads
    // as 100.
    const int used = std::clamp(stored, lowest, highest);
    if (used != stored) {
        warnReplaced(key, stored, used);
    }
    return used;
}

float storedFactor(std::string_view key, float defaultValue, float highest) {
    const float stored = prefs().getFloat(key, defaultValue);
    // The negated comparison also catches NaN, which fails every ordering test and would slip
    // through a plain "stored <= 0".
    const float used = !(stored > 0.0f) ? defaultValue : std::min(stored, highest);
    if (used != stored) {
        warnReplaced(key, stored, used);
    }
    return used;
}

} // namespace brawn
