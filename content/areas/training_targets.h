#pragma once

namespace brawn {
class Scene;
class SceneObject;
class TrainingObjects;
} // namespace brawn

namespace brawn::content {

// The row of training targets where the training fighter's punch lands, in the order they
// are unlocked: a punching bag, a heavy bag, a tower of pads and a brick wall. Builds them
// under the training area with their trigger volumes, hit clips and bursts, the coin pop-up
// template, the unlocked screen, and the training row component on the area itself.
TrainingObjects& buildTrainingTargets(Scene& scene, SceneObject& area);

} // namespace brawn::content
