#include "content/areas/fighters.h"

#include <cmath>
#include <numbers>
#include <string>

#include "content/kit/character_pose.h"
#include "content/kit/shapes.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller_builder.h"
#include "platform/animation/pose_context.h"
#include "platform/core/scene.h"

namespace brawn::content {

namespace {

// Where an arm points when its shoulder turns by `forward` (negative swings it up in front)
// and `spread` (out to its side), from hanging.
Vec3 armAlong(float forward, float spread, float side) {
    return math::fromEuler({forward, 0, side * spread}) * -math::up;
}

// Lean is about the hips (positive leans forward), shift moves the whole figure along its
// facing, arms swing forward from hanging (negative) and spread outward, elbows bend the
// fists up.
struct Stance {
    float lean = 0;
    float shift = 0;
    float bob = 0;
    float armsForward = 0;
    float armsSpread = 0;
    float elbows = 0;
    float headDown = 0;
    // The left leg steps forward by this, the right back.
    float stride = 0;
};

void bodyPose(PoseContext& c, const Stance& s) {
    c.setPosition("Pelvis", {0, s.bob, s.shift});
    c.setEulerAngles("Hips", {s.lean, 0, 0});
    for (float side : {-1.0f, 1.0f}) {
        aimArm(c, side < 0 ? "L" : "R", armAlong(s.armsForward, s.armsSpread, side), math::up,
               s.elbows);
    }
    c.setEulerAngles("Neck", {s.headDown, 0, 0});
    bendLeg(c, "L", s.stride, 8 + std::abs(s.stride) * 0.6f);
    bendLeg(c, "R", -s.stride, 8);
}

Pose idlePose() {
    return [](PoseContext& c) {
        const float breath = std::sin(tau * c.time());
        bodyPose(c, {.lean = 4 + 1.5f * breath,
                     .bob = 0.015f * breath,
                     .armsForward = -12,
                     .armsSpread = 22,
                     .elbows = 140,
                     .headDown = -2,
                     .stride = 8});
    };
}

// The player's share of the push decides how far each fighter leans in and gains ground.
Pose pushPose(bool opponent) {
    return [opponent](PoseContext& c) {
        const float share = opponent ? 1.0f - c.getFloat("point") : c.getFloat("point");
        const float strain = std::sin(tau * 4 * c.time());
        // Gloves on the other's chest, the winner leaning in over straighter arms; bent elbows
        // keep them there instead of through it. The player's arms go inside the opponent's,
        // onto its pecs, and the opponent's outside, onto the player's shoulders, so the arms
        // never meet.
        const float lean = 4 + 16 * share + 1.5f * strain;
        bodyPose(c, {.lean = lean,
                     .shift = (share - 0.5f) * 0.4f,
                     .armsForward = -78 - lean * 0.4f + 2 * strain,
                     .armsSpread = opponent ? 12.0f : -18.0f,
                     .elbows = 80 - 25 * share,
                     .headDown = -lean * 0.7f,
                     .stride = 14 + 14 * share});
    };
}

// Both arms up in a double biceps, hopping.
Pose winPose() {
    return [](PoseContext& c) {
        const float hop = std::abs(std::sin(tau * c.time()));
        Stance s{.lean = -4, .bob = 0.12f * hop, .headDown = -10};
        bodyPose(c, s);
        for (float side : {-1.0f, 1.0f}) {
            aimArm(c, side < 0 ? "L" : "R", {side, 0.25f + 0.1f * hop, 0.05f}, math::up,
                   100 + 15 * hop);
        }
    };
}

Pose losePose() {
    return [](PoseContext& c) {
        const float t = c.time();
        bodyPose(c, {.lean = 30 * t,
                     .shift = -0.2f * t,
                     .bob = -0.12f * t,
                     .armsForward = -10,
                     .armsSpread = 5,
                     .elbows = 15,
                     .headDown = 25 * t,
                     .stride = 0});
    };
}

} // namespace

std::shared_ptr<const AnimatorController> fighterController(bool opponent) {
    // The opponent wins when the player loses.
    const float won = opponent ? 1 : 2;
    const float lost = opponent ? 2 : 1;
    return AnimatorControllerBuilder(opponent ? "Opponent" : "Fighter")
        .floatParameter("point", 0.5f)
        .intParameter("result")
        .intParameter("player")
        .state("Idle", 2.0f, true, idlePose())
        .state("Blend Tree", 1.0f, true, pushPose(opponent))
        .state("Win", 1.0f, true, winPose())
        .state("Lose", 0.6f, false, losePose())
        .transition("Idle", "Blend Tree")
        .when("result", Condition::Equals, 10)
        .anyStateTransition("Win")
        .when("result", Condition::Equals, won)
        .anyStateTransition("Lose")
        .when("result", Condition::Equals, lost)
        .build();
}

Animator& buildOpponentFighter(Scene& scene, SceneObject& parent, Vec3 position, float yaw,
                               const CharacterLook& look) {
    SceneObject& root = scene.createObject("Opponent", &parent);
    root.transform().setLocalPosition(position);
    root.transform().setLocalEulerAngles({0, yaw, 0});
    buildCharacter(scene, root, look);
    return root.addComponent<Animator>(fighterController(true));
}

} // namespace brawn::content
