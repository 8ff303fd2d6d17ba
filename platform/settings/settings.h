#pragma once

#include <string>

namespace brawn {

// What a player or an operator may change without rebuilding the game, read at start from the
// settings file in the data directory and from environment variables (see SettingsReader).
// Every default is neutral: the game sends nothing anywhere until told where.
struct Settings {
    // Where analytics batches are posted (https); empty keeps every event queued on the device.
    std::string analyticsEndpoint;
    // Lets the endpoint be plain http, for a collector on a trusted network or in a test.
    bool analyticsAllowHttp = false;
    // The address each connectivity probe fetches with a GET (http or https); empty turns the
    // check off, and the game counts as online.
    std::string probeAddress;
};

} // namespace brawn
