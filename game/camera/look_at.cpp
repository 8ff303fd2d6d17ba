/*
 * The tag search runs once, and the transform it stores in `cam` is what each frame's turn reads.
 */
#include "game/camera/look_at.h"

#include "platform/core/scene.h"
#include "platform/core/transform.h"

namespace brawn {

void lookAt::onFirstFrame() {
    if (SceneObject* camera = scene().findWithTag("MainCamera")) {
        cam = camera->transform();
    }
}

void lookAt::onFrame() {
    if (cam) {
        transform().lookAt(cam->position(), math::up);
    }
}

} // namespace brawn
