#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/kit/ui_kit.h"

namespace brawn {
class Button;
class Image;
class Scene;
class SceneObject;
class Sprite;
} // namespace brawn

namespace brawn::content {

// The look shared by every screen: big rounded buttons with a click sound, rounded panels, and
// pictures that never take a touch.

inline constexpr Color gold{1.0f, 0.82f, 0.2f, 1};
inline constexpr Color ink{0.08f, 0.07f, 0.12f, 1};
inline constexpr Color green{0.2f, 0.72f, 0.32f, 1};
inline constexpr Color red{0.86f, 0.24f, 0.22f, 1};
inline constexpr Color blue{0.24f, 0.42f, 0.86f, 1};
inline constexpr Color grey{0.45f, 0.45f, 0.5f, 1};

// A rounded button with a white label; a press plays the click (and its pop) before `onClick`
// unless `clickSound` is off.
Button& makeRoundButton(Scene& scene, const std::string& name, SceneObject& parent, UiRect rect,
                        const std::string& label, Color color, std::function<void()> onClick,
                        bool clickSound = true);
// A rounded panel that takes the touches that land on it.
Image& makeRoundPanel(Scene& scene, const std::string& name, SceneObject& parent, UiRect rect,
                      Color color);
// A picture that lets touches through to what lies under it.
Image& makePicture(Scene& scene, const std::string& name, SceneObject& parent, UiRect rect,
                   std::shared_ptr<Sprite> sprite, Color tint = Color::white());
// The button click of the sound settings, for controls that play it themselves.
void playButtonClick();

} // namespace brawn::content
