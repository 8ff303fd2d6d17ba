#pragma once

#include <vector>

#include "game/camera/camera_properties_state_wise.h"
#include "game/camera/camera_state.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace brawn {

class Camera;

// A camera that glides over a group of targets: each frame, after every other update, it
// moves toward the centre of the current state's targets plus that state's offset, while the
// state of play lets the camera follow. Its rotation is left as the scene set it.
class MtCameraSys : public Component {
public:
    // One framing per camera state, indexed by CameraState.
    std::vector<CameraPropertiesStateWise> cameraProperties;
    // Set by the scene; the code never changes it.
    CameraState stateOfCamera = CameraState::NormalCamera;
    Ref<Camera> willMoveThis;
    float smoothTime = 0.5f;
    // The smoothing's running velocity; kept while the camera stands still, and used again
    // when following resumes.
    Vec3 velocity{0};

    // In Play, Closed and Splash; not in BeforePlay, Win or Loss, nor without a controller.
    bool CanFollow() const;
    // The centre of the targets' bounding box (not their average); an empty list raises
    // std::out_of_range.
    Vec3 GetCenterPoint(const std::vector<Ref<Transform>>& targetsMain) const;
    // One smoothing step toward the framing of `state`; a state without a framing raises
    // std::out_of_range.
    void CameraStateMove(CameraState state);

protected:
    void onAfterFrame() override;
};

} // namespace brawn
