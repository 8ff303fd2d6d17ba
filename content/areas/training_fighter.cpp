#include "content/areas/training_fighter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/kit/shapes.h"
#include "content/kit/ui_kit.h"
#include "game/fight/player_script.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller_builder.h"
#include "platform/animation/pose_context.h"
#include "platform/core/scene.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_effect.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/ui/image.h"

namespace brawn::content {

namespace {

constexpr Color skin{0.93f, 0.72f, 0.56f, 1};
constexpr Color trunks{0.15f, 0.25f, 0.75f, 1};
constexpr Color glove{0.85f, 0.12f, 0.12f, 1};

// Arm lengths from shoulder to fist: the guard keeps the fist at the chin, the punch reaches
// past the front of the target's volume.
constexpr float guardReach = 0.45f;
constexpr float punchStartReach = 0.6f;
constexpr float punchReach = 1.15f;
// The punch is fully out this long after it starts, well inside the 0.1 s it is held.
constexpr float punchExtendSeconds = 0.05f;
constexpr float shoulderHeight = 1.8f;
constexpr float shoulderWidth = 0.55f;

// A unit box whose "Muscles" shape swells its sides, for the body that the upgrades grow.
std::shared_ptr<Mesh> muscleMesh() {
    static const std::shared_ptr<Mesh> mesh = [] {
        const std::shared_ptr<Mesh> box = unitMesh(Shape::Cube);
        auto m = std::make_shared<Mesh>("FighterTorso");
        m->setVertices(box->positions(), box->normals(), box->uvs());
        m->setIndices(box->indices());
        std::vector<Vec3> swell;
        for (const Vec3& p : box->positions()) {
            swell.push_back({p.x * 0.35f, p.y > 0 ? 0.08f : 0.0f, p.z * 0.3f});
        }
        m->addBlendShape("Muscles", std::move(swell));
        return m;
    }();
    return mesh;
}

// One arm: the shoulder turned by `degrees`, the forearm stretched to `reach`, the fist at its
// end.
void poseArm(PoseContext& pose, const std::string& side, Vec3 degrees, float reach) {
    pose.setEulerAngles("Arm" + side, degrees);
    pose.setPosition("Forearm" + side, {0, 0, reach * 0.5f});
    pose.setScale("Forearm" + side, {0.24f, 0.24f, reach});
    pose.setPosition("Fist" + side, {0, 0, reach});
}

void poseLegs(PoseContext& pose, float swingDegrees) {
    pose.setEulerAngles("LegL", {swingDegrees, 0, 0});
    pose.setEulerAngles("LegR", {-swingDegrees, 0, 0});
}

void poseBody(PoseContext& pose, float leanDegrees, float bob) {
    pose.setEulerAngles("Body", {leanDegrees, 0, 0});
    pose.setPosition("Body", {0, bob, 0});
}

void guardPose(PoseContext& pose) {
    const float breath = 0.02f * std::sin(pose.seconds() * 3.0f);
    poseBody(pose, 0, breath);
    poseLegs(pose, 0);
    poseArm(pose, "R", {-10, -25, 0}, guardReach);
    poseArm(pose, "L", {-10, 25, 0}, guardReach);
}

void punchPose(PoseContext& pose) {
    const float t = std::min(pose.seconds() / punchExtendSeconds, 1.0f);
    poseBody(pose, 4, 0);
    poseLegs(pose, 0);
    poseArm(pose, "R", {0, -8, 0}, math::lerp(punchStartReach, punchReach, t));
    poseArm(pose, "L", {-15, 30, 0}, guardReach * 0.8f);
}

void tiredPose(PoseContext& pose) {
    const float pant = 0.03f * std::sin(pose.seconds() * 9.0f);
    poseBody(pose, 18, -0.08f + pant);
    poseLegs(pose, 0);
    poseArm(pose, "R", {75, -5, 0}, 0.7f);
    poseArm(pose, "L", {75, 5, 0}, 0.7f);
}

void musclePose(PoseContext& pose) {
    poseBody(pose, -5, 0);
    poseLegs(pose, 0);
    poseArm(pose, "R", {-70, 70, 0}, 0.55f);
    poseArm(pose, "L", {-70, -70, 0}, 0.55f);
}

void walkPose(PoseContext& pose) {
    const float swing = 30.0f * std::sin(pose.seconds() * 8.0f);
    poseBody(pose, 3, 0.03f * std::abs(std::sin(pose.seconds() * 8.0f)));
    poseLegs(pose, swing);
    poseArm(pose, "R", {60 + swing, 0, 0}, 0.7f);
    poseArm(pose, "L", {60 - swing, 0, 0}, 0.7f);
}

void showOffPose(PoseContext& pose) {
    poseBody(pose, 0, 0);
    poseLegs(pose, 0);
    poseArm(pose, "R", {-70, 70, 0}, 0.55f);
    poseArm(pose, "L", {70, 0, 0}, 0.7f);
}

void cheerPose(PoseContext& pose) {
    const float wave = 15.0f * std::sin(pose.seconds() * 6.0f);
    poseBody(pose, 0, 0.05f * std::abs(std::sin(pose.seconds() * 6.0f)));
    poseLegs(pose, 0);
    poseArm(pose, "R", {-150 + wave, 0, 0}, 0.7f);
    poseArm(pose, "L", {-150 - wave, 0, 0}, 0.7f);
}

void sitPose(PoseContext& pose) {
    poseBody(pose, 0, -0.45f);
    poseLegs(pose, -80);
    pose.setEulerAngles("LegR", {-80, 0, 0});
    poseArm(pose, "R", {60, 0, 0}, 0.6f);
    poseArm(pose, "L", {60, 0, 0}, 0.6f);
}

std::shared_ptr<const AnimatorController> fighterController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        AnimatorControllerBuilder b("TrainingFighter");
        b.floatParameter("point", 0.5f).intParameter("result").intParameter("player");
        b.state("Guard", 2.0f, true, guardPose)
            .state("Punch", 0.3f, false, punchPose)
            .state("Tired", 1.0f, true, tiredPose)
            .state("MusclesUp", 1.0f, true, musclePose)
            .state("Walk", 0.8f, true, walkPose)
            .state("ShowOff", 1.0f, true, showOffPose)
            .state("Cheer", 1.0f, true, cheerPose)
            .state("Sit", 1.0f, true, sitPose);
        const std::pair<int, const char*> poses[] = {
            {0, "Guard"}, {1, "Punch"},   {11, "Tired"}, {10, "MusclesUp"}, {2, "Walk"},
            {3, "Walk"},  {8, "ShowOff"}, {9, "Cheer"},  {100, "Sit"},
        };
        for (const auto& [value, state] : poses) {
            b.anyStateTransition(state).when("player", Condition::Equals,
                                             static_cast<float>(value));
        }
        return b.build();
    }();
    return controller;
}

SceneObject& makeArm(Scene& scene, SceneObject& body, const std::string& side, float x) {
    SceneObject& arm = scene.createObject("Arm" + side, &body);
    arm.transform().setLocalPosition({x, shoulderHeight, 0});
    makeShape(scene, "Shoulder" + side, &arm, Shape::Sphere, {0, 0, 0}, Vec3{0.34f}, skin);
    makeShape(scene, "Forearm" + side, &arm, Shape::Cube, {0, 0, guardReach * 0.5f},
              {0.24f, 0.24f, guardReach}, skin);
    SceneObject& fist = makeShape(scene, "Fist" + side, &arm, Shape::Sphere, {0, 0, guardReach},
                                  Vec3{0.32f}, glove);
    return fist;
}

SceneObject& makeLeg(Scene& scene, SceneObject& fighter, const std::string& side, float x) {
    SceneObject& hip = scene.createObject("Leg" + side, &fighter);
    hip.transform().setLocalPosition({x, 1.05f, 0});
    makeShape(scene, "Thigh" + side, &hip, Shape::Cube, {0, -0.5f, 0}, {0.3f, 1.0f, 0.32f}, skin);
    makeShape(scene, "Shoe" + side, &hip, Shape::Cube, {0, -1.0f, 0.08f}, {0.32f, 0.12f, 0.45f},
              Color{0.1f, 0.1f, 0.1f, 1});
    return hip;
}

// The stamina bar (with its trailing bar behind it) near the top of the screen.
void makeBars(Scene& scene, SceneObject& area, PlayerScript& fighter) {
    SceneObject& canvas = makeCanvas(scene, "TrainingBars", 3);
    canvas.setParent(&area);
    SceneObject& bg =
        makePanel(scene, "TrainingBarBg", canvas, UiRect::at({0.5f, 1}, {0, -300}, {720, 56}));
    Image& back = makeImage(scene, "StaminaBack", bg, UiRect::fill(), Color{0, 0, 0, 0.55f});
    Image& follow =
        makeImage(scene, "StaminaFollow", bg, UiRect::fill(), Color{1, 0.95f, 0.6f, 0.9f});
    Image& stamina =
        makeImage(scene, "StaminaFill", bg, UiRect::fill(), Color{0.3f, 0.85f, 0.3f, 1});
    for (Image* image : {&back, &follow, &stamina}) {
        image->setRaycastTarget(false);
    }
    for (Image* bar : {&follow, &stamina}) {
        bar->setType(Image::Type::Filled);
        bar->setFillMethod(Image::FillMethod::Horizontal);
    }
    makeText(scene, "StaminaLabel", bg, UiRect::fill(), "STAMINA", 36);
    fighter.BarBg = bg;
    fighter.staminaBar = stamina;
    fighter.followStaminaBar = follow;
}

ParticleEffect& makeSweat(Scene& scene, SceneObject& head) {
    SceneObject& drops = scene.createObject("Sweat", &head);
    drops.transform().setLocalPosition({0, 0.4f, 0});
    drops.transform().setLocalEulerAngles({-90, 0, 0});
    ParticleEffect& sweat = drops.addComponent<ParticleEffect>();
    sweat.playOnActivate = false;
    sweat.rate = 12;
    sweat.startColor = Color{0.6f, 0.8f, 1, 0.9f};
    sweat.startSize = 0.07f;
    sweat.startLifetime = 0.6f;
    sweat.startSpeed = 1.5f;
    sweat.gravityModifier = 0.6f;
    sweat.spreadAngle = 60;
    sweat.material = flatMaterial("Sweat", sweat.startColor);
    return sweat;
}

} // namespace

SceneObject& buildTrainingFighter(Scene& scene, SceneObject& area) {
    SceneObject& fighter = scene.createObject("TrainingFighter", &area);
    fighter.transform().setLocalPosition({trainingFighterX, 0, 0});
    fighter.transform().setLocalEulerAngles({0, 90, 0});

    SceneObject& body = scene.createObject("Body", &fighter);
    SceneObject& torso = scene.createObject("Torso", &body);
    torso.transform().setLocalPosition({0, 1.5f, 0});
    torso.transform().setLocalScale({0.85f, 0.95f, 0.5f});
    // The boy's body carries its trunks and then its skin, which the tired tint works on.
    SkinnedMeshRenderer& torsoSkin = torso.addComponent<SkinnedMeshRenderer>(muscleMesh());
    torsoSkin.setSharedMaterials(
        {flatMaterial("FighterTrunks", trunks), flatMaterial("FighterSkin", skin)});
    SceneObject& head =
        makeShape(scene, "Head", &body, Shape::Sphere, {0, 2.25f, 0.02f}, Vec3{0.5f}, skin);

    // The punching volume has an object of its own, so nothing that looks for the renderers
    // behind colliders takes the glove for an obstacle.
    SceneObject& hit = scene.createObject("FistHit", &makeArm(scene, body, "R", shoulderWidth));
    hit.setTag("punch");
    hit.addComponent<SphereCollider>(0.5f).setTrigger(true);
    makeArm(scene, body, "L", -shoulderWidth);
    makeLeg(scene, fighter, "R", 0.22f);
    makeLeg(scene, fighter, "L", -0.22f);

    Animator& animator = fighter.addComponent<Animator>(fighterController());
    PlayerScript& player = fighter.addComponent<PlayerScript>();
    player.isTranning = true;
    player.isPlayerBoy = true;
    player.powerBarColor1 = Color{1, 0.8f, 0.2f, 1};
    player.powerBarColor2 = Color{1, 0.3f, 0.1f, 1};
    player.boyforMat = {torsoSkin};
    player.sweatingPart = makeSweat(scene, head);
    player.playerAnim = {animator};
    makeBars(scene, area, player);
    return fighter;
}

} // namespace brawn::content
