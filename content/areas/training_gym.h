#pragma once

namespace brawn {
class Scene;
class SceneObject;
} // namespace brawn

namespace brawn::content {

// The room the training area stands in: a warm boxing gym with a plank floor, a mat under the
// fighter, windows and posters on the back wall, weights along it and the way out to the
// fights on the right; the tattoo shop's corner on the left. Also the area's light and sky.
void buildTrainingGym(Scene& scene, SceneObject& area);

} // namespace brawn::content
