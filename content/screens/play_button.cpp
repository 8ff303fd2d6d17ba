#include "content/screens/play_button.h"

#include "content/kit/ui_kit.h"
#include "game/flow/ui_manager.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace brawn::content {

namespace {

// Makes the button's picture a target for the finger only while play waits to start.
class TakesTapsWhileWaiting : public Component {
public:
    Ref<Image> picture;

protected:
    void onFirstFrame() override { update(); }
    void onFrame() override { update(); }

private:
    void update() {
        const bool waiting =
            UiManager::Instance && UiManager::Instance->StateOfGame() == GameState::Splash;
        picture->setRaycastTarget(waiting);
    }
};

} // namespace

Button& buildPlayButton(Scene& scene, SceneObject& canvas, UiManager& ui) {
    // Pressed during the countdown, the fight or on a result screen it would start the
    // countdown again and replay the result, so it starts play only where play waits to start.
    Ref<UiManager> controller(ui);
    Button& button =
        makeButton(scene, "PlayButton", canvas, UiRect::at({0.5f, 0}, {0, 200}, {10, 10}), "",
                   Color{}, [controller] {
                       if (controller->StateOfGame() == GameState::Splash) {
                           controller->Play();
                       }
                   });
    Image& picture = *button.object().getComponent<Image>();
    picture.setRaycastTarget(false);
    button.object().addComponent<TakesTapsWhileWaiting>().picture = picture;
    return button;
}

} // namespace brawn::content
