#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/prefs/preference_store.h"

namespace brawn {

// The player's progress in the browser, with the file store's semantics: reads come from a
// cache that the page filled from its IndexedDB before the game began; every set goes to the
// page's storage at once, where it is durable as soon as its transaction completes, even if
// the browser is killed right after (localStorage gives no such promise: it writes later). A
// page without storage (a private window, storage switched off) or one whose writes are
// refused (the quota) plays on from memory and says so; refused writes are tried again with
// the next one.
class BrowserPreferenceStore final : public PreferenceStore {
public:
    // Takes the values the page loaded for the game.
    BrowserPreferenceStore();

    // False while progress cannot be saved: the page has no storage, or its last write failed.
    bool saving() const;
    // Why not, in the browser's words; empty while saving.
    std::string trouble() const;

protected:
    int readInt(std::string_view key, int defaultValue) const override;
    float readFloat(std::string_view key, float defaultValue) const override;
    bool contains(std::string_view key) const override;
    void writeInt(std::string_view key, int value) override;
    void writeFloat(std::string_view key, float value) override;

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
