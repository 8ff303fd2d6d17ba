#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace brawn {

class Animator;
class AnimatorController;
class Material;
class PlayerScript;
class SceneObject;
class Texture;

// A tattoo preview on the fighters: the key T opens and closes a tattoo panel, its buttons put
// the fighters on hold and fly the camera to a tattoo view, and cycle tattoo textures on the
// fighter's body material; the animators switch between a plain and a tattoo set of
// controllers. It works on its own, apart from the tattoo shop.
class ChangeTatoo : public Component {
public:
    // Settings, in the scene's order.
    // Fighters put on hold while the preview is on.
    std::vector<Ref<PlayerScript>> player;
    Ref<Animator> playerAnim;
    // The opponent's; an area without one leaves it unset.
    Ref<Animator> botAnim;
    // Entry 0: the set for a closed panel; entry 1: the set for the panel and ApplyTatoo.
    std::vector<std::shared_ptr<const AnimatorController>> controllersPlayer;
    // The same for the opponent, when there is one.
    std::vector<std::shared_ptr<const AnimatorController>> controllersBot;
    std::shared_ptr<Material> boyMaterial;
    std::vector<std::shared_ptr<Texture>> tatoos;
    // The tattoo panel; its children 0 and 1 are the two faces it shows.
    Ref<SceneObject> applyTatooUi;
    Ref<SceneObject> mainCam;
    // Anchor of the tattoo view.
    Ref<SceneObject> tatooCam;
    // The camera's place before the first frame, where it goes back to.
    Vec3 mainCamStartPos{0};
    Quat mainCamStartRot{1, 0, 0, 0};
    // Units per second, and the turn factor per second.
    float camSpeed = 10;
    // The camera flies to and stays at the tattoo view.
    bool isTatooCam = false;
    // The current entry of tatoos.
    int index = 0;

    // Buttons.
    // Holds the fighters and flies the camera to the tattoo view.
    void ApplyTatoo();
    // Puts the next tattoo texture on the body.
    void ChangingTatoo();
    // Closes the panel, as the key T does, for players without a keyboard.
    void ClosePreview();
    // Gives both animators entry `index` of their controller sets.
    void SetAnimator(int index);

protected:
    void onFirstFrame() override;
    void onFrame() override;

private:
    void togglePanel();
    void ChangeCamera(bool _tatooCam);
};

} // namespace brawn
