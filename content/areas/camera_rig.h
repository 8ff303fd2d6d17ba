#pragma once

#include "platform/core/math.h"

namespace brawn {
class CameraSystem;
class Scene;
class SceneObject;
} // namespace brawn

namespace brawn::content {

// Where the tattoo chair stands in the training area: behind the fighter, to the side of the
// row of targets.
inline constexpr Vec3 tattooChairAt{-8.0f, 0.0f, 1.5f};

// The mode camera of the training area, "CameraSystem", under `area`: its camera anchors, the
// way-points of the walks to the tattoo shop and toward the fight, all for `fighter`; the
// training screen's "Fight" and "Tattoo" buttons are wired to it.
CameraSystem& buildCameraRig(Scene& scene, SceneObject& area, SceneObject& fighter);

} // namespace brawn::content
