#pragma once

#include <cstdint>

namespace brawn {

// The framings a state camera can hold; a value is the index of its framing in
// MtCameraSys::cameraProperties.
enum class CameraState : std::int32_t { NormalCamera = 0, AngelCamera = 1, DevilCamera = 2 };

} // namespace brawn
