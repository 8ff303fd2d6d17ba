/*
 * Changes the fighter's look by swapping the shirt's textures and holding a blend weight on the
 * bodies. The button and the frames meet in `points`: OverPowerButton sets it to 100, and onFrame
 * writes it to the bodies. The button needs the fighter that onFirstFrame finds, because it fills
 * the power through it.
 */
#include "game/fight/over_power_effect.h"

#include "game/fight/player_script.h"
#include "platform/render/material.h"
#include "platform/render/particle_effect.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace brawn {

void OverPowerEffect::onFirstFrame() {
    playerMain = getComponent<PlayerScript>();
    // The shirt material outlives the fight that lit it, so every fight starts plain.
    SetDefaultTexture();
}

void OverPowerEffect::onFrame() {
    ChangeBlendShape();
}

void OverPowerEffect::OverPowerButton() {
    playerMain->powerAmount = 100.0f;
    points = 100.0f;
    overPowerPart->play();
    ChangeMatTexture();
}

void OverPowerEffect::ChangeBlend(float refPoint) {
    for (const Ref<SkinnedMeshRenderer>& body : overPowerMaterials) {
        body->setBlendShapeWeight(0, refPoint);
    }
}

void OverPowerEffect::ChangeBlendShape() {
    ChangeBlend(points);
}

void OverPowerEffect::ChangeMatTexture() {
    setShirt(powerShirt, powerShirtNor);
}

void OverPowerEffect::SetDefaultTexture() {
    setShirt(normalShirt, normalShirtNor);
}

void OverPowerEffect::setShirt(const std::shared_ptr<Texture>& colour,
                               const std::shared_ptr<Texture>& normal) {
    if (!shirtMat) {
        return;
    }
    shirtMat->setTexture("_MainTex", colour);
    shirtMat->setTexture("_BumpMap", normal);
    // The colour texture doubles as the emission map, so each look needs only two textures.
    shirtMat->setTexture("_EmissionMap", colour);
}

} // namespace brawn
