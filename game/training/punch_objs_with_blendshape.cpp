/*
 * Counts a hit while the damage is below the stage's cap, then copies the damage to the mesh's
 * dent and material.
 */
#include "game/training/punch_objs_with_blendshape.h"

#include "game/training/training_objects.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace brawn {

void PunchObjsWithBlendshape::BreakCheck() {
    const int stage = breakStage();
    // Thirds are rounded down: a maxBland of 100 gives a cap of 99, and the hit at 95 still counts
    // and reaches 100.
    const int cap = stage >= 2 ? (maxBland / 3) * 3 : lowStageCap(stage);
    if (punches < cap) {
        punches += damagePerHit;
        if (stage >= 1 && punches >= maxBland) {
            // Zeroed before the weight and material are set below, so both return to the undamaged
            // look in this same hit.
            punches = 0;
            mainTrainingScript->setNextObject();
        }
        rendererForBlandshape->setBlendShapeWeight(0, static_cast<float>(punches));
        vibrate();
    }
    ChangeMaterial();
}

void PunchObjsWithBlendshape::ChangeMaterial() {
    rendererForBlandshape->setMaterial(punches > maxBland / 2 ? damaged : nonDamaged);
}

} // namespace brawn
