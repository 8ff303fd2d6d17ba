#include "content/screens/result_fighter.h"

#include <cmath>
#include <numbers>

#include "content/screens/screen_art.h"
#include "content/screens/screen_parts.h"
#include "game/fight/animation_states_holder.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller_builder.h"
#include "platform/animation/pose_context.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"

namespace brawn::content {

namespace {

constexpr int idleState = 0;
constexpr int happyState = 1;
constexpr int sadState = 2;

constexpr Color skin{0.96f, 0.72f, 0.55f, 1};
constexpr Color trunks{0.86f, 0.2f, 0.22f, 1};
constexpr Color gloves{0.9f, 0.12f, 0.12f, 1};

// Where the moving parts sit in one pose, relative to the middle of the figure.
struct Stance {
    float bounce;
    float headY;
    Vec2 arm;   // the left arm; the right one mirrors it
    Vec2 glove; // the left glove
};

void write(PoseContext& pose, const Stance& s) {
    pose.setPosition("Figure", {0, s.bounce, 0});
    pose.setPosition("Head", {0, s.headY, 0});
    pose.setPosition("ArmL", {s.arm.x, s.arm.y, 0});
    pose.setPosition("ArmR", {-s.arm.x, s.arm.y, 0});
    pose.setPosition("GloveL", {s.glove.x, s.glove.y, 0});
    pose.setPosition("GloveR", {-s.glove.x, s.glove.y, 0});
}

void idlePose(PoseContext& pose) {
    const float breath = 4 * std::sin(pose.time() * 2 * std::numbers::pi_v<float>);
    write(pose, {breath, 140, {-118, 10}, {-118, -78}});
}

void happyPose(PoseContext& pose) {
    const float hop = 28 * std::abs(std::sin(pose.time() * std::numbers::pi_v<float>));
    write(pose, {hop, 142, {-122, 120}, {-128, 208}});
}

void sadPose(PoseContext& pose) {
    const float sway = 3 * std::sin(pose.time() * 2 * std::numbers::pi_v<float>);
    write(pose, {-12 + sway, 112, {-104, -10}, {-100, -100}});
}

std::shared_ptr<const AnimatorController> resultController() {
    return AnimatorControllerBuilder("ResultFighter")
        .intParameter("State", idleState)
        .state("Idle", 2.0f, true, idlePose)
        .state("Happy", 0.7f, true, happyPose)
        .state("Sad", 3.0f, true, sadPose)
        .anyStateTransition("Happy")
        .when("State", Condition::Equals, happyState)
        .anyStateTransition("Sad")
        .when("State", Condition::Equals, sadState)
        .anyStateTransition("Idle")
        .when("State", Condition::Equals, idleState)
        .build();
}

void part(Scene& scene, const char* name, SceneObject& figure, Vec2 at, Vec2 size, Color color) {
    Image& image = makeImage(scene, name, figure, UiRect::at({0.5f, 0.5f}, at, size), color);
    makeRounded(image, size);
    image.setRaycastTarget(false);
}

} // namespace

AnimationStatesHolder& buildResultFighter(Scene& scene, SceneObject& parent, UiRect rect) {
    SceneObject& root = makePanel(scene, "ResultFighter", parent, rect);
    SceneObject& figure = makePanel(scene, "Figure", root, UiRect::fill());
    // Back to front: arms behind the body, gloves over everything.
    part(scene, "ArmL", figure, {-118, 10}, {64, 150}, skin);
    part(scene, "ArmR", figure, {118, 10}, {64, 150}, skin);
    part(scene, "LegL", figure, {-48, -185}, {70, 110}, skin);
    part(scene, "LegR", figure, {48, -185}, {70, 110}, skin);
    part(scene, "Body", figure, {0, -5}, {200, 190}, skin);
    part(scene, "Trunks", figure, {0, -115}, {210, 80}, trunks);
    makePicture(scene, "Head", figure, UiRect::at({0.5f, 0.5f}, {0, 140}, {130, 130}), discSprite(),
                skin);
    makePicture(scene, "GloveL", figure, UiRect::at({0.5f, 0.5f}, {-118, -78}, {92, 92}),
                discSprite(), gloves);
    makePicture(scene, "GloveR", figure, UiRect::at({0.5f, 0.5f}, {118, -78}, {92, 92}),
                discSprite(), gloves);

    Animator& animator = root.addComponent<Animator>(resultController());
    AnimationStatesHolder& holder = root.addComponent<AnimationStatesHolder>();
    holder.MainAnimator = animator;
    holder.AnimationStates.idleState = idleState;
    holder.AnimationStates.happyState = happyState;
    holder.AnimationStates.sadState = sadState;
    return holder;
}

} // namespace brawn::content
