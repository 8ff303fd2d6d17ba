#include "game/camera/look_to_camera.h"

#include "platform/core/transform.h"

namespace brawn {

void LookToCamera::onAfterFrame() {
    direction = gameCameraTransform->position() - myTransform->position();
    // On the camera itself there is no way to face; keep the last rotation.
    if (glm::length(direction) > math::epsilon) {
        myTransform->setRotation(math::lookRotation(-direction, math::up));
    }
}

} // namespace brawn
