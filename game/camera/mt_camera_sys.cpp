/*
 * Moves the camera in one damped step per frame, once the game's state allows following and the
 * current camera state has a framing with targets. Those checks come first because the step itself
 * throws on a missing framing or an empty target list. The goal is computed anew from the targets'
 * present positions, while `velocity` carries over from step to step and keeps the motion
 * continuous.
 */
#include "game/camera/mt_camera_sys.h"

#include <stdexcept>

#include "game/flow/ui_manager.h"
#include "platform/engine/engine.h"
#include "platform/render/bounds.h"
#include "platform/render/camera.h"

namespace brawn {

bool MtCameraSys::CanFollow() const {
    if (!UiManager::Instance) {
        return false;
    }
    switch (UiManager::Instance->StateOfGame()) {
    case GameState::Play:
    case GameState::Closed:
    case GameState::Splash:
        return true;
    default:
        return false;
    }
}

Vec3 MtCameraSys::GetCenterPoint(const std::vector<Ref<Transform>>& targetsMain) const {
    if (targetsMain.empty()) {
        throw std::out_of_range("a framing needs at least one target");
    }
    if (targetsMain.size() == 1) {
        return targetsMain.front()->position();
    }
    // The box starts as a point on the first target, so the world origin does not stretch it.
    // Targets at x = 0, 1 and 10 give a centre of 5.
    Bounds box{targetsMain.front()->position(), Vec3{0}};
    for (const auto& target : targetsMain) {
        box.encapsulate(target->position());
    }
    return box.center;
}

void MtCameraSys::CameraStateMove(CameraState state) {
    const CameraPropertiesStateWise& framing = cameraProperties.at(static_cast<std::size_t>(state));
    const Vec3 goal = GetCenterPoint(framing.targets) + framing.offset;
    Transform& camera = willMoveThis->transform();
    camera.setPosition(math::smoothDamp(camera.position(), goal, velocity, smoothTime,
                                        engine().time().deltaTime()));
}

void MtCameraSys::onAfterFrame() {
    if (cameraProperties.empty() || !CanFollow()) {
        return;
    }
    // A state without a framing, or a framing without targets, leaves the camera where it is.
    const auto index = static_cast<std::size_t>(stateOfCamera);
    if (index >= cameraProperties.size() || cameraProperties[index].targets.empty()) {
        return;
    }
    CameraStateMove(stateOfCamera);
}

} // namespace brawn
