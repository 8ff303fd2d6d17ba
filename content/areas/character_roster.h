#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace brawn {
class Scene;
class SceneObject;
class Text;
} // namespace brawn

namespace brawn::content {

// The character buttons the upgrade system keeps in step with the coin total, in character
// order, with their price labels and prices.
struct CharacterPanel {
    std::vector<Ref<SceneObject>> buttons;
    std::vector<Ref<Text>> priceLabels;
    std::vector<int> prices;
};

// The roster of the training area: every character's figure under `fighter`, each with a
// punching right fist, posed by the training animation; the roster component that shows the
// current one; and the character panel on the training screen ("Character0" to
// "Character2"), with its confirmation ("CharacterYes", "CharacterNo") before a character is
// bought.
CharacterPanel buildCharacterRoster(Scene& scene, SceneObject& area, SceneObject& fighter);

} // namespace brawn::content
