#include <cmath>
#include <memory>
#include <string>

#include "content/areas/areas.h"
#include "content/areas/tattoo_catalogue.h"
#include "content/kit/shapes.h"
#include "content/kit/ui_kit.h"
#include "game/camera/camera_system.h"
#include "game/flow/stored_progress.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller_builder.h"
#include "platform/animation/pose_context.h"
#include "platform/core/scene.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/ui/text.h"

namespace brawn::content {

namespace {

constexpr Color skin{0.93f, 0.72f, 0.56f, 1};
constexpr Color shorts{0.15f, 0.25f, 0.75f, 1};
constexpr Color stage{0.2f, 0.16f, 0.28f, 1};
constexpr Color gold{1.0f, 0.82f, 0.2f, 1};
// In front of the main camera's start, where it sees the whole figure.
constexpr Vec3 showOffAt{0, 0.3f, -2.0f};

void poseArms(PoseContext& pose, float left, float right) {
    pose.setEulerAngles("ArmL", {0, 0, -left});
    pose.setEulerAngles("ArmR", {0, 0, right});
}

std::shared_ptr<const AnimatorController> showOffController() {
    AnimatorControllerBuilder b("TattooShowOff");
    b.intParameter("player");
    b.state("Stand", 2.0f, true, [](PoseContext& pose) { poseArms(pose, 12, 12); })
        .state("Flex", 1.0f, true,
               [](PoseContext& pose) {
                   const float pump = 8.0f * std::sin(pose.seconds() * 7.0f);
                   poseArms(pose, 95 + pump, 95 + pump);
                   pose.setEulerAngles("ForearmL", {0, 0, -80});
                   pose.setEulerAngles("ForearmR", {0, 0, 80});
               })
        .state("Cheer", 1.0f, true, [](PoseContext& pose) {
            const float wave = 12.0f * std::sin(pose.seconds() * 9.0f);
            poseArms(pose, 165 + wave, 165 - wave);
            pose.setPosition("Body", {0, 0.06f * std::abs(std::sin(pose.seconds() * 9.0f)), 0});
        });
    b.anyStateTransition("Flex").when("player", Condition::Equals, 8);
    b.anyStateTransition("Cheer").when("player", Condition::Equals, 9);
    return b.build();
}

void makeArm(Scene& scene, SceneObject& body, const std::string& side, float x) {
    SceneObject& arm = scene.createObject("Arm" + side, &body);
    arm.transform().setLocalPosition({x, 1.8f, 0});
    makeShape(scene, "UpperArm" + side, &arm, Shape::Cube, {0, -0.3f, 0}, {0.26f, 0.6f, 0.26f},
              skin);
    SceneObject& forearm = scene.createObject("Forearm" + side, &arm);
    forearm.transform().setLocalPosition({0, -0.6f, 0});
    makeShape(scene, "Lower" + side, &forearm, Shape::Cube, {0, -0.25f, 0}, {0.24f, 0.5f, 0.24f},
              skin);
}

// The latest tattoo on the side of the fighter that faced the camera while it was inked.
class WearLatestTattoo : public Component {
public:
    Ref<SceneObject> patch;

protected:
    void onCreated() override {
        const TattooDesign& design = tattooDesigns().at(
            static_cast<std::size_t>(tattooShownAt(prefs().getInt(keys::TattoIndex, 0))));
        MeshRenderer& renderer = *patch->getComponent<MeshRenderer>();
        renderer.material()->setMainTexture(tattooSkin(design));
        const bool showsBack = prefs().getInt(keys::FrontOrBack, 1) == 0;
        patch->transform().setLocalPosition({0, 1.55f, showsBack ? -0.27f : 0.27f});
    }
};

// The fighter on the show-off stage, hidden until the mode camera brings it out.
SceneObject& buildShowOffFighter(Scene& scene, SceneObject& area) {
    SceneObject& fighter = scene.createObject("TattooFighter", &area, false);
    fighter.transform().setLocalPosition(showOffAt);
    SceneObject& body = scene.createObject("Body", &fighter);
    makeShape(scene, "Torso", &body, Shape::Cube, {0, 1.5f, 0}, {0.85f, 0.95f, 0.5f}, skin);
    makeShape(scene, "Shorts", &body, Shape::Cube, {0, 0.95f, 0}, {0.8f, 0.3f, 0.48f}, shorts);
    makeShape(scene, "Head", &body, Shape::Sphere, {0, 2.25f, 0}, Vec3{0.5f}, skin);
    makeArm(scene, body, "L", -0.55f);
    makeArm(scene, body, "R", 0.55f);
    makeShape(scene, "LegL", &fighter, Shape::Cube, {-0.22f, 0.4f, 0}, {0.3f, 0.9f, 0.32f}, skin);
    makeShape(scene, "LegR", &fighter, Shape::Cube, {0.22f, 0.4f, 0}, {0.3f, 0.9f, 0.32f}, skin);
    SceneObject& patch = makeShape(scene, "TattooSkin", &body, Shape::Cube, {0, 1.55f, 0.27f},
                                   {0.5f, 0.5f, 0.02f}, Color::white());
    fighter.addComponent<WearLatestTattoo>().patch = patch;
    fighter.addComponent<Animator>(showOffController());
    return fighter;
}

void buildStage(Scene& scene, SceneObject& area) {
    makeShape(scene, "ShowOffStage", &area, Shape::Cylinder, showOffAt + Vec3(0, -0.15f, 0),
              {3.0f, 0.3f, 3.0f}, stage);
    SceneObject& confetti = scene.createObject("ShowOffConfetti", &area);
    confetti.transform().setLocalPosition(showOffAt + Vec3(0, 3.5f, 0));
    confetti.transform().setLocalEulerAngles({90, 0, 0});
    ParticleEffect& burst = confetti.addComponent<ParticleEffect>();
    burst.loop = true;
    burst.rate = 40;
    burst.startColor = gold;
    burst.startSize = 0.08f;
    burst.startLifetime = 1.6f;
    burst.startSpeed = 1.5f;
    burst.spreadAngle = 60;
    burst.gravityModifier = 0.2f;
    burst.material = flatMaterial("Confetti", gold);

    SceneObject& canvas = makeCanvas(scene, "TattooShowOffUi", 4);
    canvas.setParent(&area);
    makeText(scene, "NewTattooText", canvas, UiRect::at({0.5f, 1}, {0, -360}, {1000, 160}),
             "NEW TATTOO!", 110, gold);
}

} // namespace

SceneObject& buildTattooArea(Scene& scene) {
    SceneObject& area = scene.createObject("TattooArea", nullptr, false);
    buildStage(scene, area);
    SceneObject& fighter = buildShowOffFighter(scene, area);

    SceneObject& rig = scene.createObject("TattooCameraSystem", &area);
    CameraSystem& cam = rig.addComponent<CameraSystem>();
    cam.isTatooLvl = true;
    cam.mainCamera = scene.findAny("Main Camera")->transform();
    cam.player = fighter.transform();
    cam.playerTrainAnim = fighter.getComponent<Animator>();
    return area;
}

} // namespace brawn::content
