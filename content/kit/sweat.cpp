/*
 * Sets up a particle effect as a child of the head, so the drops' source moves with it. Nothing
 * plays on activation: the caller keeps the returned effect and starts it.
 */
#include "content/kit/sweat.h"

#include "content/kit/shapes.h"
#include "platform/core/scene.h"
#include "platform/render/particle_effect.h"

namespace brawn::content {

ParticleEffect& makeSweat(Scene& scene, SceneObject& head) {
    SceneObject& drops = scene.createObject("Sweat", &head);
    drops.transform().setLocalPosition({0, 0.4f, 0.1f});
    drops.transform().setLocalEulerAngles({-90, 0, 0}); // drops leave upward, then fall
    ParticleEffect& sweat = drops.addComponent<ParticleEffect>();
    sweat.playOnActivate = false;
    sweat.duration = 0.8f;
    sweat.rate = 18;
    sweat.startColor = {0.7f, 0.85f, 1.0f, 0.9f};
    sweat.startSize = 0.07f;
    sweat.startLifetime = 0.7f;
    sweat.startSpeed = 1.4f;
    sweat.gravityModifier = 0.4f;
    sweat.spreadAngle = 55;
    sweat.shapeRadius = 0.2f;
    // Reads `startColor`, so it has to come after the colour is set.
    sweat.material = flatMaterial("Sweat", sweat.startColor);
    return sweat;
}

} // namespace brawn::content
