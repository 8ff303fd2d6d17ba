#pragma once

#include "content/kit/ui_kit.h"

namespace brawn {
class AnimationStatesHolder;
class Scene;
class SceneObject;
} // namespace brawn

namespace brawn::content {

// The fighter on a result screen: a picture of the player's current character, its own figure
// at its stored muscle size, filmed on a stage of its own while the screen shows, with its
// idle, happy (a double biceps, hopping) and sad (bent over, head and arms hanging) poses,
// chosen through the holder's "State" values. Every result screen films the same stage.
AnimationStatesHolder& buildResultFighter(Scene& scene, SceneObject& parent, UiRect rect);

} // namespace brawn::content
