#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace brawn {

// The record of everything a player or a peer could observe: one JSON object per line, each
// with its type. The runner installs a sink; without one, nothing is built or written.
class Trace {
public:
    using Sink = std::function<void(std::string_view type, nlohmann::json fields)>;

    static bool enabled();
    static void setSink(Sink sink);
    // `fields` is an object; the sink adds the frame and the game time.
    static void emit(std::string_view type, nlohmann::json fields);
};

// Used by Event without pulling the JSON header into every component.
void traceEvent(const std::string& name);

} // namespace brawn
