#pragma once

namespace brawn {
class CameraSystem;
class Scene;
class SceneObject;
} // namespace brawn

namespace brawn::content {

// The tattoo shop of the training area: the chair with the fighter's seated stand-in that the
// tattoo goes on, the tattoo machine on its table, the tattoo that is carried to the body, and
// the drawing screen where the next catalogue tattoo is traced. Its tattoo controller joins
// the mode camera `cam` on its object.
void buildTattooShop(Scene& scene, SceneObject& area, CameraSystem& cam);

} // namespace brawn::content
