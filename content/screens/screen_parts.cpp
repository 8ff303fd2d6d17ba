/*
 * Takes plain elements from the UI kit and gives them the shared look. The rounded sprite is
 * picked by the same rect size that lays the element out, so both must change together.
 */
#include "content/screens/screen_parts.h"

#include "content/screens/screen_art.h"
#include "game/services/audio_manager.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace brawn::content {

void playButtonClick() {
    // Without an audio manager the press is silent, but its action still runs.
    if (AudioManager::Instance) {
        AudioManager::Instance->OnButtonClick();
    }
}

Button& makeRoundButton(Scene& scene, const std::string& name, SceneObject& parent, UiRect rect,
                        const std::string& label, Color color, std::function<void()> onClick,
                        bool clickSound) {
    std::function<void()> press = std::move(onClick);
    if (clickSound) {
        // The action is called unchecked, so `onClick` must hold a callable here.
        press = [action = std::move(press)] {
            playButtonClick();
            action();
        };
    }
    Button& button = makeButton(scene, name, parent, rect, label, color, std::move(press));
    makeRounded(*button.object().getComponent<Image>(), rect.size);
    return button;
}

Image& makeRoundPanel(Scene& scene, const std::string& name, SceneObject& parent, UiRect rect,
                      Color color) {
    Image& image = makeImage(scene, name, parent, rect, color);
    makeRounded(image, rect.size);
    return image;
}

Image& makePicture(Scene& scene, const std::string& name, SceneObject& parent, UiRect rect,
                   std::shared_ptr<Sprite> sprite, Color tint) {
    Image& image = makeImage(scene, name, parent, rect, tint);
    image.setSprite(std::move(sprite));
    // Otherwise an icon laid over a button, like the gear, would take the press meant for it.
    image.setRaycastTarget(false);
    return image;
}

} // namespace brawn::content
