/*
 * Holds the part of a set that the stores share, and the trace reports. A set first goes to the
 * derived store's write function; it is then traced here, unless the store reports durability
 * itself and calls traceSaved or traceFailed later.
 */
#include "platform/prefs/preference_store.h"

#include <nlohmann/json.hpp>

#include "platform/core/trace.h"

namespace brawn {

namespace {
template <typename T> void traceValue(std::string_view type, std::string_view key, T value) {
    // Tested first, so that the fields are not built when tracing is off.
    if (Trace::enabled()) {
        Trace::emit(type, {{"key", key}, {"value", value}});
    }
}
template <typename T> void traceFailure(std::string_view key, T value, std::string_view reason) {
    if (Trace::enabled()) {
        Trace::emit("store-failed", {{"key", key}, {"value", value}, {"reason", reason}});
    }
}
} // namespace

void PreferenceStore::setInt(std::string_view key, int value) {
    writeInt(key, value);
    // Comes after the write, so a write that throws is not traced as saved.
    if (!reportsDurability()) {
        traceSaved(key, value);
    }
}

void PreferenceStore::setFloat(std::string_view key, float value) {
    writeFloat(key, value);
    if (!reportsDurability()) {
        traceSaved(key, value);
    }
}

void PreferenceStore::traceSaved(std::string_view key, int value) {
    traceValue("store", key, value);
}
void PreferenceStore::traceSaved(std::string_view key, float value) {
    traceValue("store", key, value);
}
void PreferenceStore::traceFailed(std::string_view key, int value, std::string_view reason) {
    traceFailure(key, value, reason);
}
void PreferenceStore::traceFailed(std::string_view key, float value, std::string_view reason) {
    traceFailure(key, value, reason);
}

} // namespace brawn
