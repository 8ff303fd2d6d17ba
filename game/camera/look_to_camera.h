#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace brawn {

// Turns an object each frame, after every other update, so that its forward axis points from
// the camera through the object: a flat sign or sprite then shows its front to the camera.
class LookToCamera : public Component {
public:
    Ref<Transform> myTransform;
    Ref<Transform> gameCameraTransform;
    // The last vector from the object to the camera.
    Vec3 direction{0};

protected:
    void onAfterFrame() override;
};

} // namespace brawn
