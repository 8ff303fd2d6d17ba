/*
 * Turns the JSON object the page prepared into typed settings. The text crosses from JavaScript as
 * one allocated string, is parsed once, and each key is then looked up on its own, so one bad
 * value does not affect the others. Settings of the game itself come from the embedded file text
 * through the settings reader.
 */
#include "app/web/page_settings.h"

#include <cstdlib>
#include <emscripten/emscripten.h>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/compat/charconv.h"
#include "platform/core/log.h"
#include "platform/settings/settings_reader.h"

// Module.brawnSettings: the address's settings as plain strings and the settings file's text
// (settingsFile), gathered by the page before the game starts.
// clang-format off
EM_JS(char*, brawn_page_settings, (), {
    const text = JSON.stringify(Module.brawnSettings || {});
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
// clang-format on

namespace brawn::app {

namespace {
// The script side allocates the string with _malloc, so it has to be released with free, not
// delete.
struct FreeText {
    void operator()(char* text) const { std::free(text); }
};

// A key holding a number or boolean is treated like a missing one, without a warning.
std::optional<std::string> text(const nlohmann::json& settings, const char* key) {
    const auto found = settings.find(key);
    if (found == settings.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

// A key given with no value counts as on, as do 1, true and on; other words, such as yes, count as
// off.
bool flag(const nlohmann::json& settings, const char* key) {
    const auto value = text(settings, key);
    return value && (value->empty() || *value == "1" || *value == "true" || *value == "on");
}
} // namespace

PageSettings PageSettings::fromPage() {
    const std::unique_ptr<char, FreeText> raw(brawn_page_settings());
    // With exceptions turned off, bad JSON gives a discarded value, which is no object and so
    // leads to the defaults below.
    const nlohmann::json settings = nlohmann::json::parse(raw.get(), nullptr, false);
    PageSettings page;
    if (!settings.is_object()) {
        return page;
    }
    page.script = text(settings, "script");
    if (const auto seed = text(settings, "seed")) {
        std::uint64_t value = 0;
        const char* end = seed->data() + seed->size();
        const auto [ptr, ec] = fromChars(seed->data(), end, value);
        // The whole text must be consumed: 12x stops at the x and is refused, leaving the default
        // seed.
        if (ec == std::errc() && ptr == end) {
            page.seed = value;
        } else {
            Log::warning("the page's seed '" + *seed + "' is not a whole number; using 1");
        }
    }
    if (const auto ratio = text(settings, "pixelRatio")) {
        double value = 0;
        const char* end = ratio->data() + ratio->size();
        const auto [ptr, ec] = fromChars(ratio->data(), end, value);
        if (ec == std::errc() && ptr == end && value >= 1 && value <= 4) {
            page.maxPixelRatio = value;
        } else {
            Log::warning("the page's pixelRatio '" + *ratio + "' is not from 1 to 4; using 2");
        }
    }
    page.autoplay = flag(settings, "autoplay");
    // The mere presence of a script turns tracing on, even if its lines later fail to parse.
    page.trace = flag(settings, "trace") || page.script.has_value();
    // The page has no environment of its own: the file alone speaks.
    const auto result = SettingsReader::read(text(settings, "settingsFile").value_or(""),
                                             [](const char*) -> const char* { return nullptr; });
    for (const std::string& problem : result.problems) {
        Log::warning("settings.conf: " + problem);
    }
    // Reported problems do not hold the settings back; whatever the reader returned is used.
    page.game = result.settings;
    return page;
}

} // namespace brawn::app
