/*
 * Keeps preferences in an ordered map of int-or-float values and nowhere else. It leaves the base
 * class's durability hooks as they are, so each set is traced as saved as soon as it returns.
 */
#include "platform/prefs/memory_preference_store.h"

namespace brawn {

int MemoryPreferenceStore::readInt(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) {
        return defaultValue;
    }
    return std::get<int>(it->second);
}

float MemoryPreferenceStore::readFloat(std::string_view key, float defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<float>(it->second)) {
        return defaultValue;
    }
    return std::get<float>(it->second);
}

bool MemoryPreferenceStore::contains(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void MemoryPreferenceStore::writeInt(std::string_view key, int value) {
    // Replaces the type along with the value: after setInt, a key that held a float gives getFloat
    // its default.
    values_.insert_or_assign(std::string(key), value);
}

void MemoryPreferenceStore::writeFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
}

} // namespace brawn
