#pragma once

#include <vector>

namespace brawn {
class Scene;
class SceneObject;
} // namespace brawn

namespace brawn::content {

// The tutorial and its pointing hand on the training screen, one step per object of
// `steps` in step order.
void buildTutorial(Scene& scene, SceneObject& trainingUi, const std::vector<SceneObject*>& steps);
// The hand hints of the play screen: a hand under the finger, and a hint to tap after a long
// idle time once the tutorial is done.
void buildHandHints(Scene& scene, SceneObject& playCanvas);

} // namespace brawn::content
