/*
 * Copies the torso's muscle weight and colour to the other parts each frame, skipping whatever is
 * unset.
 */
#include "content/kit/body_follower.h"

#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace brawn::content {

void BodyFollower::onAfterFrame() {
    if (!torso) {
        return;
    }
    // A torso without blend shapes counts as 0, which also resets the parts.
    const float weight = torso->blendShapeCount() > 0 ? torso->blendShapeWeight(0) : 0.0f;
    for (const Ref<SkinnedMeshRenderer>& part : muscles) {
        if (part && part->blendShapeCount() > 0) {
            part->setBlendShapeWeight(0, weight);
        }
    }
    if (const std::shared_ptr<Material> own = torso->sharedMaterial(); own && skin) {
        skin->setColor(own->color());
    }
}

} // namespace brawn::content
