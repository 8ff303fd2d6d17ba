/*
 * Builds the line in an ordered JSON object, so the stamp stays ahead of the fields.
 */
#include "app/runner/trace_line.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/time/time.h"

namespace brawn::app {

std::string traceLine(std::string_view type, const nlohmann::json& fields, const Time& time) {
    nlohmann::ordered_json line;
    line["type"] = type;
    line["frame"] = time.frameCount();
    // 1.23456 s becomes 1235 / 1000, or 1.235.
    line["t"] = std::round(time.time() * 1000.0) / 1000.0;
    for (const auto& [key, value] : fields.items()) {
        // A field that repeats a stamp's key replaces its value in place.
        line[key] = value;
    }
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace brawn::app
