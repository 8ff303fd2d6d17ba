#include "platform/prefs/preference_store.h"

#include <nlohmann/json.hpp>

#include "platform/core/trace.h"

namespace brawn {

void PreferenceStore::setInt(std::string_view key, int value) {
    writeInt(key, value);
    if (Trace::enabled()) {
        Trace::emit("store", {{"key", key}, {"value", value}});
    }
}

void PreferenceStore::setFloat(std::string_view key, float value) {
    writeFloat(key, value);
    if (Trace::enabled()) {
        Trace::emit("store", {{"key", key}, {"value", value}});
    }
}

} // namespace brawn
