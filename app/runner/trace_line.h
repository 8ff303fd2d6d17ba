#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace brawn {
class Time;
}

namespace brawn::app {

// One trace line as every runner writes it: the type, the frame and the game time to the
// millisecond, then the fields, as compact JSON without the line break. Text that is not valid
// UTF-8 is written with replacement characters.
std::string traceLine(std::string_view type, const nlohmann::json& fields, const Time& time);

} // namespace brawn::app
