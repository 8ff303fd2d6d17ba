#include "content/areas/training_fighter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/kit/character_pose.h"
#include "content/kit/shapes.h"
#include "content/kit/ui_kit.h"
#include "content/screens/stamina_bar.h"
#include "game/fight/player_script.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller_builder.h"
#include "platform/animation/pose_context.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"

namespace brawn::content {

namespace {

// Arm lengths from shoulder to fist: the guard keeps the fist at the chin, the punch reaches
// past the front of the target's volume.
constexpr float guardReach = 0.45f;
// The punch's first frame is already inside the target's volume, so the hit lands at the next
// physics step however long the frames are; the last of the reach follows it.
constexpr float punchStartReach = 0.9f;
constexpr float punchReach = 1.15f;
constexpr float punchExtendSeconds = 0.05f;
// Seated, the hips come down onto the tattoo chair's low seat.
constexpr float sitDrop = -0.45f;
// Elbows fall down and out, as a boxer keeps them.
constexpr Vec3 elbowsDown{0.6f, -1, -0.3f};

Vec3 outward(const std::string& side, Vec3 v) {
    return side == "R" ? v : v * Vec3(-1, 1, 1);
}

// One arm: the fist aimed by `degrees` (turning +z) and `reach` away from the shoulder, where
// the punch's volume follows it, and the arm reaching for it.
void poseArm(PoseContext& pose, const std::string& side, Vec3 degrees, float reach) {
    const Vec3 fist = aimedAlong(degrees) * reach;
    placeFist(pose, side, fist);
    reachArm(pose, side, fist, outward(side, elbowsDown));
}

// One arm bent at the elbow, the fist held where the arm puts it.
void bendArm(PoseContext& pose, const std::string& side, Vec3 upper, Vec3 bendToward,
             float elbowDegrees) {
    aimArm(pose, side, upper, bendToward, elbowDegrees);
    placeFist(pose, side, aimedFist(upper, bendToward, elbowDegrees));
}

void poseLegs(PoseContext& pose, float swingDegrees, float kneeDegrees) {
    bendLeg(pose, "L", swingDegrees, kneeDegrees + std::max(0.0f, -swingDegrees));
    bendLeg(pose, "R", -swingDegrees, kneeDegrees + std::max(0.0f, swingDegrees));
}

// Leans the upper body about the hips and lifts the whole figure by `bob`.
void poseBody(PoseContext& pose, float leanDegrees, float bob) {
    pose.setEulerAngles("Hips", {leanDegrees, 0, 0});
    pose.setPosition("Pelvis", {0, bob, 0});
}

// Both arms bent up beside the head, fists at the ears: the double biceps.
void flexArm(PoseContext& pose, const std::string& side, float pump) {
    bendArm(pose, side, outward(side, {1, 0.15f, 0.1f}), math::up, 100 + pump);
}

void guardPose(PoseContext& pose) {
    const float breath = 0.02f * std::sin(pose.seconds() * 3.0f);
    poseBody(pose, 0, breath);
    poseLegs(pose, 0, 6);
    poseArm(pose, "R", {-10, -25, 0}, guardReach);
    poseArm(pose, "L", {-10, 25, 0}, guardReach);
}

void punchPose(PoseContext& pose) {
    const float t = std::min(pose.seconds() / punchExtendSeconds, 1.0f);
    poseBody(pose, 4, 0);
    poseLegs(pose, 0, 8);
    poseArm(pose, "R", {0, -8, 0}, math::lerp(punchStartReach, punchReach, t));
    poseArm(pose, "L", {-15, 30, 0}, guardReach * 0.8f);
}

void tiredPose(PoseContext& pose) {
    const float pant = 0.03f * std::sin(pose.seconds() * 9.0f);
    poseBody(pose, 18, -0.08f + pant);
    poseLegs(pose, 0, 20);
    poseArm(pose, "R", {75, -5, 0}, 0.9f);
    poseArm(pose, "L", {75, 5, 0}, 0.9f);
}

void musclePose(PoseContext& pose) {
    const float pump = 10.0f * std::sin(pose.seconds() * 7.0f);
    poseBody(pose, -5, 0);
    poseLegs(pose, 0, 4);
    flexArm(pose, "R", pump);
    flexArm(pose, "L", pump);
}

void walkPose(PoseContext& pose) {
    const float swing = 30.0f * std::sin(pose.seconds() * 8.0f);
    poseBody(pose, 3, 0.03f * std::abs(std::sin(pose.seconds() * 8.0f)));
    poseLegs(pose, swing, 10);
    bendArm(pose, "R", aimedAlong({90 - swing * 0.8f, 0, 0}), math::forward, 40);
    bendArm(pose, "L", aimedAlong({90 + swing * 0.8f, 0, 0}), math::forward, 40);
}

void showOffPose(PoseContext& pose) {
    poseBody(pose, 0, 0);
    poseLegs(pose, 0, 4);
    flexArm(pose, "R", 0);
    bendArm(pose, "L", outward("L", {0.25f, -1, 0.15f}), math::forward, 30);
}

void cheerPose(PoseContext& pose) {
    const float wave = 15.0f * std::sin(pose.seconds() * 6.0f);
    poseBody(pose, 0, 0.05f * std::abs(std::sin(pose.seconds() * 6.0f)));
    poseLegs(pose, 0, 4);
    bendArm(pose, "R", aimedAlong({-150 + wave, -10, 0}), math::forward, 20);
    bendArm(pose, "L", aimedAlong({-150 - wave, 10, 0}), math::forward, 20);
}

// Seated on the tattoo chair: hips down to the seat, thighs forward, shins down.
void sitPose(PoseContext& pose) {
    poseBody(pose, -4, sitDrop);
    bendLeg(pose, "L", 85, 85);
    bendLeg(pose, "R", 85, 85);
    bendArm(pose, "R", {0.3f, -0.8f, 0.5f}, math::forward, 30);
    bendArm(pose, "L", {-0.3f, -0.8f, 0.5f}, math::forward, 30);
}

} // namespace

std::shared_ptr<const AnimatorController> trainingFighterController() {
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

namespace {

// The stamina bar near the top of the screen, under the caption.
void makeBars(Scene& scene, SceneObject& area, PlayerScript& fighter) {
    SceneObject& canvas = makeCanvas(scene, "TrainingBars", 3);
    canvas.setParent(&area);
    const StaminaBar bar = buildStaminaBar(scene, "TrainingBarBg", canvas,
                                           UiRect::at({0.5f, 1}, {0, -410}, {760, 56}));
    fighter.BarBg = bar.root;
    fighter.staminaBar = bar.stamina;
    fighter.followStaminaBar = bar.followStamina;
}

} // namespace

SceneObject& buildTrainingFighter(Scene& scene, SceneObject& area) {
    SceneObject& fighter = scene.createObject("TrainingFighter", &area);
    fighter.transform().setLocalPosition({trainingFighterX, 0, 0});
    fighter.transform().setLocalEulerAngles({0, 90, 0});
    PlayerScript& player = fighter.addComponent<PlayerScript>();
    player.isTranning = true;
    player.powerBarColor1 = Color{1, 0.8f, 0.2f, 1};
    player.powerBarColor2 = Color{1, 0.3f, 0.1f, 1};
    makeBars(scene, area, player);
    return fighter;
}

} // namespace brawn::content
