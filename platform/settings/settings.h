#pragma once

#include <optional>
#include <string>

namespace brawn {

// What a player or an operator may change without rebuilding the game, read at start from the
// settings file in the data directory and from environment variables (see SettingsReader).
// No default sends anything about the player anywhere: analytics wait on the device until told
// where to go, and the probe asks a well-known address that only answers.
struct Settings {
    // Where analytics batches are posted (https); empty keeps every event queued on the device.
    std::string analyticsEndpoint;
    // Lets the endpoint be plain http, for a collector on a trusted network or in a test.
    bool analyticsAllowHttp = false;
    // The address each connectivity probe fetches with a GET (http or https); empty turns the
    // check off, and the game counts as online. The default is the domain reserved for
    // examples, which no vendor owns and which carries nothing about the player.
    std::string probeAddress = "https://example.com/";
    // The share of the window's width and height the 3D scene is drawn at (0.25 to 1; the
    // screens stay sharp): lower is faster on a slow device. Absent: the renderer picks.
    std::optional<float> renderScale;
};

} // namespace brawn
