#pragma once

#include "content/kit/ui_kit.h"

namespace brawn {
class AnimationStatesHolder;
class Scene;
class SceneObject;
} // namespace brawn

namespace brawn::content {

// The fighter drawn on a result screen, with its idle, happy (arms up, bouncing) and sad (head
// and arms hanging) poses, chosen through the holder's "State" values.
AnimationStatesHolder& buildResultFighter(Scene& scene, SceneObject& parent, UiRect rect);

} // namespace brawn::content
