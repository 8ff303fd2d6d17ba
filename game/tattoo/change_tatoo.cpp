/*
 * Runs the tattoo preview from a key and from buttons. The panel's state picks the controller set,
 * while isTatooCam picks the camera's target, and onFrame moves the camera towards that target on
 * each frame. The methods therefore only set the flag and never place the camera themselves.
 */
#include "game/tattoo/change_tatoo.h"

#include "game/fight/player_script.h"
#include "platform/animation/animator.h"
#include "platform/core/scene_object.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/material.h"

namespace brawn {

namespace {
constexpr const char* panelKey = "t";

void showFace(SceneObject& panel, std::size_t shown, std::size_t hidden) {
    panel.child(shown).setActive(true);
    panel.child(hidden).setActive(false);
}
} // namespace

// The return pose has to be taken before the first ChangeCamera call moves the camera.
void ChangeTatoo::onFirstFrame() {
    mainCamStartPos = mainCam->transform().position();
    mainCamStartRot = mainCam->transform().rotation();
}

void ChangeTatoo::onFrame() {
    if (engine().input().keyDown(panelKey)) {
        togglePanel();
    }
    ChangeCamera(isTatooCam);
}

void ChangeTatoo::togglePanel() {
    // Flipped first, so the activeSelf test below sees the new state. Opening and closing both
    // release the fighters; only ApplyTatoo holds them.
    applyTatooUi->setActive(!applyTatooUi->activeSelf());
    for (const Ref<PlayerScript>& fighter : player) {
        fighter->isTatoo = false;
    }
    if (applyTatooUi->activeSelf()) {
        if (index > 0) {
            showFace(*applyTatooUi, 1, 0);
        } else {
            showFace(*applyTatooUi, 0, 1);
        }
        SetAnimator(1);
    } else {
        SetAnimator(0);
        playerAnim->setBool("blend", true);
        if (botAnim) {
            botAnim->setBool("blend", true);
        }
        isTatooCam = false;
    }
}

void ChangeTatoo::ClosePreview() {
    // Without this test a call on a closed panel would open it.
    if (applyTatooUi->activeSelf()) {
        togglePanel();
    }
}

void ChangeTatoo::ChangeCamera(bool _tatooCam) {
    const Vec3 targetPos = _tatooCam ? tatooCam->transform().position() : mainCamStartPos;
    const Quat targetRot = _tatooCam ? tatooCam->transform().rotation() : mainCamStartRot;
    Transform& camera = mainCam->transform();
    const float dt = engine().time().deltaTime();
    // At speed 10 and a frame of 0.02 s the position moves up to 0.2 units, while the rotation
    // covers 0.2 of the remaining turn, so the turn slows as it nears its end.
    camera.setPosition(math::moveTowards(camera.position(), targetPos, camSpeed * dt));
    camera.setRotation(math::slerp(camera.rotation(), targetRot, camSpeed * dt));
}

// Each controller list in use needs an entry for setIndex; at() throws on a shorter one.
void ChangeTatoo::SetAnimator(int setIndex) {
    const auto entry = static_cast<std::size_t>(setIndex);
    playerAnim->setController(controllersPlayer.at(entry));
    if (botAnim) {
        botAnim->setController(controllersBot.at(entry));
    }
}

void ChangeTatoo::ApplyTatoo() {
    for (const Ref<PlayerScript>& fighter : player) {
        fighter->isTatoo = true;
    }
    SetAnimator(1);
    isTatooCam = true;
    showFace(*applyTatooUi, 1, 0);
    const int r = engine().random().range(0, 3);
    // A draw of 2 gives point 3, any other draw gives 1.
    playerAnim->setInteger("point", r == 2 ? 3 : 1);
}

void ChangeTatoo::ChangingTatoo() {
    // Advances before use, so the first press from index 0 shows entry 1; with 4 textures, index 3
    // wraps to 0.
    ++index;
    if (index >= static_cast<int>(tatoos.size())) {
        index = 0;
    }
    const std::shared_ptr<Texture>& texture = tatoos.at(static_cast<std::size_t>(index));
    boyMaterial->setTexture(Material::mainTextureProperty, texture);
    boyMaterial->setTexture("_EmissionMap", texture);
    const int r = engine().random().range(0, 4);
    // A draw of 2 is turned into 1; other draws pass unchanged.
    playerAnim->setInteger("point", r == 2 ? 1 : r);
}

} // namespace brawn
