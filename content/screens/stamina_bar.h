#pragma once

#include <string>

#include "content/kit/ui_kit.h"

namespace brawn {
class Image;
class Scene;
class SceneObject;
} // namespace brawn

namespace brawn::content {

struct StaminaBar {
    // The whole bar with its label, which the fighter shows and hides.
    SceneObject& root;
    Image& stamina;
    Image& followStamina;
};

// A fighter's stamina bar: the "STAMINA" label on a dark tab at its left end, and the bar to
// the right of it with the stamina and its trailing fill. Neither the label nor the fills
// depend on what the scene shows behind them.
StaminaBar buildStaminaBar(Scene& scene, const std::string& name, SceneObject& parent, UiRect rect);

} // namespace brawn::content
