#pragma once

#include <string>
#include <vector>

#include "platform/core/ref.h"

namespace brawn {
class Button;
class ChangeCharUiYesBtn;
class Scene;
class SceneObject;
} // namespace brawn

namespace brawn::content {

struct UnlockQuestion {
    SceneObject& canvas;
    Button& yes;
};

// Asks before a character is bought, naming the character the panel chose and its price
// (from the upgrade system, which keeps the prices); either answer closes it. `names` are
// the characters' names in character order.
UnlockQuestion buildUnlockQuestion(Scene& scene, SceneObject& parent,
                                   Ref<ChangeCharUiYesBtn> chooser, std::vector<std::string> names);

} // namespace brawn::content
