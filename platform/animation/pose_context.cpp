/*
 * Turns the writes of a pose into changes on scene objects. The setters look their bone up through
 * the BoneCache, starting at the animator's object, and change nothing when the lookup gives null;
 * the parameter getters pass straight to the animator. The time values are fixed when the context
 * is made.
 */
#include "platform/animation/pose_context.h"

#include <string>

#include "platform/animation/animator.h"
#include "platform/animation/bone_cache.h"
#include "platform/core/scene_object.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace brawn {

// Keeps references to the animator and the cache, so both must outlive the context.
PoseContext::PoseContext(Animator& animator, BoneCache& bones, float time, float seconds)
    : animator_(animator), bones_(bones), time_(time), seconds_(seconds) {}

SceneObject& PoseContext::object() const {
    return animator_.object();
}

float PoseContext::getFloat(std::string_view parameter) const {
    return animator_.getFloat(parameter);
}

int PoseContext::getInteger(std::string_view parameter) const {
    return animator_.getInteger(parameter);
}

bool PoseContext::getBool(std::string_view parameter) const {
    return animator_.getBool(parameter);
}

void PoseContext::setPosition(std::string_view bone, Vec3 local) {
    if (SceneObject* b = bones_.find(object(), bone)) {
        b->transform().setLocalPosition(local);
    }
}

void PoseContext::setRotation(std::string_view bone, Quat local) {
    if (SceneObject* b = bones_.find(object(), bone)) {
        b->transform().setLocalRotation(local);
    }
}

void PoseContext::setEulerAngles(std::string_view bone, Vec3 degrees) {
    setRotation(bone, math::fromEuler(degrees));
}

void PoseContext::setScale(std::string_view bone, Vec3 local) {
    if (SceneObject* b = bones_.find(object(), bone)) {
        b->transform().setLocalScale(local);
    }
}

void PoseContext::setBlendShapeWeight(std::string_view bone, int shape, float weight) {
    SkinnedMeshRenderer* skin = bones_.skin(object(), bone);
    if (!skin) {
        return;
    }
    // Valid indices stop one short of the count: with 3 shapes, 2 is set and 3 is reported. The
    // weight is passed on as given.
    if (shape < 0 || shape >= skin->blendShapeCount()) {
        bones_.reportMissingShape(object(), bone, std::to_string(shape));
        return;
    }
    skin->setBlendShapeWeight(shape, weight);
}

void PoseContext::setBlendShapeWeight(std::string_view bone, std::string_view shape, float weight) {
    SkinnedMeshRenderer* skin = bones_.skin(object(), bone);
    if (!skin) {
        return;
    }
    // A renderer without a mesh has no shapes to search, so it is treated like an unknown name.
    const int index = skin->mesh() ? skin->mesh()->blendShapeIndex(shape) : -1;
    if (index < 0) {
        // The quotes mark a name in the report, where the overload above passes a bare number.
        std::string quoted("'");
        quoted.append(shape);
        quoted += '\'';
        bones_.reportMissingShape(object(), bone, quoted);
        return;
    }
    skin->setBlendShapeWeight(index, weight);
}

} // namespace brawn
