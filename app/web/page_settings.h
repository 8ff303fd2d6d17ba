#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/settings/settings.h"

namespace brawn::app {

// What the page was asked for: from its address (?script=...&seed=...), the same choices as the
// headless runner's options where they make sense in a page; from the settings file served
// beside it (settings.conf, as in a data directory), the game's settings. Only the site's
// operator sets those: a link cannot send the game's analytics or probes elsewhere.
struct PageSettings {
    // The lines of a runner script, played at 60 frames a second before the player's turn.
    std::optional<std::string> script;
    std::uint64_t seed = 1;
    bool autoplay = false;
    // Trace lines are kept for the page to read (window.brawnTrace).
    bool trace = false;
    // Drawing-buffer pixels per CSS pixel at most (1 to 4): lower draws faster on a slow phone.
    double maxPixelRatio = 2.0;
    // The game's settings from the site's settings file.
    Settings game;

    // Reads what the page made of its address and settings file. Values that cannot be used
    // are logged, one warning each, and left at their defaults.
    static PageSettings fromPage();
};

} // namespace brawn::app
