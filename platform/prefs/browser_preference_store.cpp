/*
 * Keeps preferences in a map in memory and passes every set on to the page through small
 * JavaScript functions. The constructor fills the map from one JSON snapshot, and reads then use
 * the map alone, without a call into the page. A set goes to the page first and then into the map;
 * its outcome is learned later, when collect takes the page's reports and hands them to the base
 * class's trace functions. JSON text crosses from the page in allocated memory that the C++ side
 * frees.
 */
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

// What the storage has confirmed or refused since the last call:
// {"saved": [[key, type, value]], "failed": [[key, type, value, reason]]}; then the keys of the
// writes still on their way.
// clang-format off
EM_JS(char*, brawn_prefs_reports, (int pending), {
    const storage = Module.brawnStorage;
    const report = storage ? (pending ? storage.pendingKeys() : storage.takeReports())
                           : (pending ? [] : { saved: [], failed: [] });
    const text = JSON.stringify(report);
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
// clang-format on

namespace brawn {

namespace {
// The page's text is allocated with _malloc in the JavaScript above, so it must go back through
// free; the default deleter of unique_ptr would use delete.
struct FreeText {
    void operator()(char* text) const { std::free(text); }
};
} // namespace

BrowserPreferenceStore::BrowserPreferenceStore() {
    const std::unique_ptr<char, FreeText> snapshot(brawn_prefs_snapshot());
    // With exceptions turned off, text that is not JSON parses to a discarded value, which fails
    // the is_object test below like any other wrong shape.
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
        // JSON has a single number type, so the tag decides. An int must be whole and within 32
        // bits before the cast, which is undefined outside that range: 7.0 tagged "i" becomes 7,
        // while 7.5 or 2147483648 is left out and its key reads as the default.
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

// Asks for the length first and then for the text, since the page cannot size a C++ string itself.
std::string BrowserPreferenceStore::trouble() const {
    const int length = brawn_prefs_trouble_length();
    if (length == 0) {
        return {};
    }
    // One byte more than the text, because stringToUTF8 ends it with a zero and counts that in the
    // size it is given; the resize below drops it again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    brawn_prefs_trouble(text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// Turns the page's lists of finished writes into trace reports. The map is left alone, so a
// refused value stays readable.
void BrowserPreferenceStore::collect() {
    const std::unique_ptr<char, FreeText> text(brawn_prefs_reports(0));
    const nlohmann::json report = nlohmann::json::parse(text.get(), nullptr, false);
    if (!report.is_object()) {
        return;
    }
    const auto saved = report.find("saved");
    const auto failed = report.find("failed");
    // Both lists share one loop, with `ok` telling them apart. A missing list is an end iterator,
    // which must be tested before it is dereferenced.
    for (const auto& [list, ok] : {std::pair{saved, true}, std::pair{failed, false}}) {
        if (list == report.end() || !list->is_array()) {
            continue;
        }
        for (const nlohmann::json& entry : *list) {
            // Three elements are enough, as a saved entry has no reason; a failed one without a
            // readable reason is reported with an empty one.
            if (!entry.is_array() || entry.size() < 3 || !entry[0].is_string() ||
                !entry[2].is_number()) {
                continue;
            }
            const std::string key = entry[0];
            const bool isFloat = entry[1] == "f";
            const double value = entry[2].get<double>();
            const std::string reason =
                entry.size() > 3 && entry[3].is_string() ? entry[3].get<std::string>() : "";
            if (ok && isFloat) {
                // The cast picks the traceSaved or traceFailed overload, so that the trace shows
                // the value in the type it was set with.
                traceSaved(key, static_cast<float>(value));
            } else if (ok) {
                traceSaved(key, static_cast<int>(value));
            } else if (isFloat) {
                traceFailed(key, static_cast<float>(value), reason);
            } else {
                traceFailed(key, static_cast<int>(value), reason);
            }
        }
    }
}

// Collects first, so that writes which have already finished are reported before the remaining
// keys are asked for. The timeout is ignored because nothing here waits.
std::vector<std::string> BrowserPreferenceStore::drain(std::chrono::milliseconds) {
    collect();
    const std::unique_ptr<char, FreeText> text(brawn_prefs_reports(1));
    const nlohmann::json keys = nlohmann::json::parse(text.get(), nullptr, false);
    std::vector<std::string> pending;
    if (keys.is_array()) {
        for (const nlohmann::json& key : keys) {
            if (key.is_string()) {
                pending.push_back(key);
            }
        }
    }
    return pending;
}

int BrowserPreferenceStore::readInt(std::string_view key, int defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return defaultValue;
    }
    // get_if gives null when the key holds a float, so a value of the other type reads as the
    // default instead of throwing.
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
    // A string_view need not end in a zero, which UTF8ToString relies on, so the key is copied
    // before its c_str is passed. The copy is moved into the map only after the page has read it.
    std::string name(key);
    brawn_prefs_put(name.c_str(), 0, value);
    values_.insert_or_assign(std::move(name), value);
}

void BrowserPreferenceStore::writeFloat(std::string_view key, float value) {
    std::string name(key);
    // The float widens to double without loss, so the page receives the exact value.
    brawn_prefs_put(name.c_str(), 1, value);
    values_.insert_or_assign(std::move(name), value);
}

} // namespace brawn
