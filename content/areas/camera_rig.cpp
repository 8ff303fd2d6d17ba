#include "content/areas/camera_rig.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/camera/camera_system.h"
#include "game/flow/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"

namespace brawn::content {

namespace {

// A walk of a few metres a second, and camera moves that take about as long as a glance.
constexpr float walkSpeed = 6.0f;
// The camera rides behind and above the walking fighter, looking at its chest.
constexpr Vec3 followOffset{0, 3.5f, -6.5f};
constexpr Vec3 lookOffset{0, 1.4f, 0};
// The muscle-up shot, from the fighter's front right: far enough back for both raised gloves,
// the whole figure under the "MUSCLES UP!" banner.
constexpr Vec3 muscleUpFrom{1.8f, 2.3f, -4.4f};
constexpr Vec3 muscleUpLooksAt{0, 2.1f, 0};

// The way to the tattoo chair: turn away from the targets, cross behind the fighter's place,
// and stop in front of the chair.
constexpr Vec3 tattooWalk[] = {{-2.5f, 0, -1.5f}, {-6.5f, 0, -1.5f}, {-8.0f, 0, 0.3f}};
// The way out to the fight: toward the camera, then along the front to the exit; the last
// stretch is walked in the entrance pose.
constexpr Vec3 fightWalk[] = {{-1, 0, -2.5f}, {3, 0, -3.5f}, {7, 0, -3.5f}, {9, 0, -1}};

Transform& anchor(Scene& scene, SceneObject& parent, const std::string& name, Vec3 position) {
    SceneObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition(position);
    return o.transform();
}

std::vector<Ref<Transform>> wayPoints(Scene& scene, SceneObject& parent, const std::string& name,
                                      std::span<const Vec3> positions) {
    std::vector<Ref<Transform>> out;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        out.push_back(anchor(scene, parent, name + std::to_string(i + 1), positions[i]));
    }
    return out;
}

// The buttons come from the training screen; their clicks now go through the mode camera.
void rewire(Scene& scene, const std::string& name, std::function<void()> click) {
    Button* button = scene.findAny(name)->getComponent<Button>();
    button->onClick.removeAllListeners();
    button->onClick.addListener(std::move(click));
}

} // namespace

CameraSystem& buildCameraRig(Scene& scene, SceneObject& area, SceneObject& fighter) {
    SceneObject& rig = scene.createObject("CameraSystem", &area);
    CameraSystem& cam = rig.addComponent<CameraSystem>();
    SceneObject& mainCamera = *scene.findAny("Main Camera");
    cam.mainCamera = mainCamera.transform();
    cam.player = fighter.transform();
    cam.playerTrainAnim = fighter.getComponent<Animator>();
    cam.followOffset = followOffset;
    cam.lookOffset = lookOffset;
    cam.moveSpeed = walkSpeed;

    const Vec3 start = fighter.transform().localPosition();
    cam.followCam = anchor(scene, rig, "FollowCam", start + followOffset);
    cam.trainingCam = anchor(scene, rig, "TrainingCam", mainCamera.transform().position());
    cam.trainingCam->setRotation(mainCamera.transform().rotation());
    cam.muscleUpCam = anchor(scene, rig, "MuscleUpCam", start + muscleUpFrom);
    cam.muscleUpCam->setRotation(math::lookRotation(muscleUpLooksAt - muscleUpFrom));
    cam.tattooWayPoints = wayPoints(scene, rig, "TattooWayPoint", tattooWalk);
    cam.FightWayPoints = wayPoints(scene, rig, "FightWayPoint", fightWalk);

    Ref<CameraSystem> camera(cam);
    rewire(scene, "Fight", [camera] { camera->FightBtn(); });
    rewire(scene, "Tattoo", [camera] {
        camera->TattooBtn();
        // On the way to the shop the training controls would only send the fighter back.
        UiManager::Instance->trainingUi->setActive(false);
        UiManager::Instance->TapInputBtn->setActive(false);
    });
    return cam;
}

} // namespace brawn::content
