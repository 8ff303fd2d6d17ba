#pragma once

namespace brawn {

// The axes a drag may move along.
enum class TypeOfControls { OnlyHorizontal = 0, OnlyVertical = 1, UniDirectional = 2 };

} // namespace brawn
