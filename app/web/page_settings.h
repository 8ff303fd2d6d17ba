#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace brawn::app {

// What the page was asked for, from its address (?script=...&seed=...) and the settings file
// served beside it: the same choices as the headless runner's options where they make sense
// in a page.
struct PageSettings {
    // The lines of a runner script, played at 60 frames a second before the player's turn.
    std::optional<std::string> script;
    std::uint64_t seed = 1;
    bool autoplay = false;
    // Trace lines are kept for the page to read (window.brawnTrace).
    bool trace = false;
    // Drawing-buffer pixels per CSS pixel at most (1 to 4): lower draws faster on a slow phone.
    double maxPixelRatio = 2.0;
    // Where analytics batches are posted; empty keeps them queued.
    std::string analyticsEndpoint;

    // Reads what the page made of its address and settings file. Values that cannot be used
    // are logged and left at their defaults.
    static PageSettings fromPage();
};

} // namespace brawn::app
