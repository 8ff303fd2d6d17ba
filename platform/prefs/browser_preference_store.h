#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/prefs/preference_store.h"

namespace brawn {

// The player's progress in the browser, with the file store's semantics: reads come from a
// cache that the page filled from its IndexedDB before the game began; every set goes to the
// page's storage at once, and is durable (and reported so) when its transaction completes, even
// if the browser is killed right after. (localStorage gives no such promise: Chromium writes it
// to disk a moment later.) A page without storage (a private window, storage switched off) or
// one whose writes are refused (the quota) plays on from memory and cannot save; refused
// writes are tried again with the next one.
class BrowserPreferenceStore final : public PreferenceStore {
public:
    // Takes the values the page loaded for the game.
    BrowserPreferenceStore();

    // Why progress cannot be saved, in the browser's words; empty while it can.
    std::string trouble() const;

protected:
    int readInt(std::string_view key, int defaultValue) const override;
    float readFloat(std::string_view key, float defaultValue) const override;
    bool contains(std::string_view key) const override;
    void writeInt(std::string_view key, int value) override;
    void writeFloat(std::string_view key, float value) override;
    bool reportsDurability() const override { return true; }
    // False while the page has no storage, or its last write failed.
    bool saving() const override;
    // Reports the writes the browser has confirmed, and those it refused, since the last call.
    void collect() override;
    // A page cannot wait for its storage: this reports what is confirmed so far and names the
    // keys still on their way.
    std::vector<std::string> drain(std::chrono::milliseconds timeout) override;

private:
    using Value = std::variant<int, float>;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };

    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
};

} // namespace brawn
