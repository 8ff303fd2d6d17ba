#pragma once

#include <cstdint>

namespace brawn {

// The kinds of vibration the game asks for.
enum class VibrationType : std::int32_t { Light = 0, Low = 1, Medium = 2, Custom = 3 };

} // namespace brawn
