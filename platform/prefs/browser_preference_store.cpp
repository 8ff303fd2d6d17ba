#include "platform/prefs/browser_preference_store.h"

#include <cmath>
#include <cstdlib>
#include <emscripten/emscripten.h>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"

// The page's storage (Module.brawnStorage, made by the page before the game starts) holds the
// values as {"key": ["i" or "f", number]}.
// clang-format off
EM_JS(char*, brawn_prefs_snapshot, (), {
    const storage = Module.brawnStorage;
    const text = JSON.stringify(storage ? storage.prefs : {});
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
// clang-format on

// clang-format off
EM_JS(void, brawn_prefs_put, (const char* key, int isFloat, double value), {
    if (Module.brawnStorage)
        Module.brawnStorage.putPref(UTF8ToString(key), isFloat ? "f" : "i", value);
});
// clang-format on

// clang-format off
EM_JS(int, brawn_prefs_trouble_length, (), {
    const storage = Module.brawnStorage;
    const trouble = storage ? storage.trouble() : "the page has no storage";
    return trouble ? lengthBytesUTF8(trouble) : 0;
});
// clang-format on

// clang-format off
EM_JS(void, brawn_prefs_trouble, (char* out, int size), {
    const storage = Module.brawnStorage;
    stringToUTF8(storage ? storage.trouble() : "the page has no storage", out, size);
});
// clang-format on

namespace brawn {

namespace {
struct FreeText {
    void operator()(char* text) const { std::free(text); }
};
} // namespace

BrowserPreferenceStore::BrowserPreferenceStore() {
    const std::unique_ptr<char, FreeText> snapshot(brawn_prefs_snapshot());
    const nlohmann::json stored = nlohmann::json::parse(snapshot.get(), nullptr, false);
    if (!stored.is_object()) {
        Log::warning("the stored progress could not be read; the game starts afresh");
        return;
    }
    for (const auto& [key, entry] : stored.items()) {
        // Anything but a well-formed pair is left out, as a damaged row is by the file store.
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string() ||
            !entry[1].is_number()) {
            continue;
        }
        const double number = entry[1].get<double>();
        if (entry[0] == "i" && number == std::trunc(number) && number >= -2147483648.0 &&
            number <= 2147483647.0) {
            values_.emplace(key, static_cast<int>(number));
        } else if (entry[0] == "f" && std::isfinite(number)) {
            values_.emplace(key, static_cast<float>(number));
        }
    }
}

bool BrowserPreferenceStore::saving() const {
    return brawn_prefs_trouble_length() == 0;
}

std::string BrowserPreferenceStore::trouble() const {
    const int length = brawn_prefs_trouble_length();
    if (length == 0) {
        return {};
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    brawn_prefs_trouble(text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

int BrowserPreferenceStore::readInt(std::string_view key, int defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return defaultValue;
    }
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

float BrowserPreferenceStore::readFloat(std::string_view key, float defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return defaultValue;
    }
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : defaultValue;
}

bool BrowserPreferenceStore::contains(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void BrowserPreferenceStore::writeInt(std::string_view key, int value) {
    std::string name(key);
    brawn_prefs_put(name.c_str(), 0, value);
    values_.insert_or_assign(std::move(name), value);
}

void BrowserPreferenceStore::writeFloat(std::string_view key, float value) {
    std::string name(key);
    brawn_prefs_put(name.c_str(), 1, value);
    values_.insert_or_assign(std::move(name), value);
}

} // namespace brawn
