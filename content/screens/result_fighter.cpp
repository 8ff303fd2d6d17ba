#include "content/screens/result_fighter.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "content/areas/roster_models.h"
#include "content/kit/character_pose.h"
#include "content/kit/shapes.h"
#include "game/fight/animation_states_holder.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller_builder.h"
#include "platform/animation/pose_context.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/raw_image.h"

namespace brawn::content {

namespace {

constexpr int idleState = 0;
constexpr int happyState = 1;
constexpr int sadState = 2;

// The stage stands far above the world, beyond every other camera's reach, and its camera
// sees nothing but the stage.
constexpr Vec3 stageAt{0, 5000, 0};
constexpr float stageCameraDistance = 7.2f;
constexpr float stageCameraHeight = 1.5f;
constexpr float stageLooksAtHeight = 1.4f;
constexpr float stageCameraReach = 30;
// The picture's pixels for each pixel of the screen's reference frame, so a phone's full
// resolution still shows it sharp.
constexpr float picturePerReferencePixel = 1.0f;

void stance(PoseContext& pose, float lean, float bob, float headDown) {
    pose.setPosition("Pelvis", {0, bob, 0});
    pose.setEulerAngles("Hips", {lean, 0, 0});
    pose.setEulerAngles("Neck", {headDown, 0, 0});
    bendLeg(pose, "L", 6, 8);
    bendLeg(pose, "R", -6, 8);
}

// Fists up in front of the chin, breathing.
void idlePose(PoseContext& pose) {
    const float breath = std::sin(pose.time() * tau);
    stance(pose, 3 + breath, 0.015f * breath, -2);
    for (float side : {-1.0f, 1.0f}) {
        aimArm(pose, side < 0 ? "L" : "R", {side * 0.35f, -0.75f, 0.55f}, math::up, 120);
    }
}

// A double biceps, hopping.
void happyPose(PoseContext& pose) {
    const float hop = std::abs(std::sin(pose.time() * std::numbers::pi_v<float>));
    stance(pose, -4, 0.14f * hop, -10);
    for (float side : {-1.0f, 1.0f}) {
        aimArm(pose, side < 0 ? "L" : "R", {side, 0.25f + 0.1f * hop, 0.05f}, math::up,
               100 + 15 * hop);
    }
}

// Bent over, head down, arms hanging.
void sadPose(PoseContext& pose) {
    const float sway = std::sin(pose.time() * tau);
    stance(pose, 22 + 2 * sway, -0.08f, 28);
    for (float side : {-1.0f, 1.0f}) {
        aimArm(pose, side < 0 ? "L" : "R", {side * 0.12f, -1, 0.2f}, math::forward, 12);
    }
}

std::shared_ptr<const AnimatorController> resultController() {
    static const std::shared_ptr<const AnimatorController> controller =
        AnimatorControllerBuilder("ResultFighter")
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
    return controller;
}

// The stage both result screens film: every character's figure and the camera that draws
// the current one into `picture`. It stays out of the scene until a result screen shows it.
class ResultStage final : public Component {
public:
    std::vector<Ref<SceneObject>> models;
    std::vector<Ref<SkinnedMeshRenderer>> torsos;
    std::shared_ptr<Texture> picture;
};

// Shows the player's current character on its result screen as it looks in the ring: its own
// figure and muscle size, on a stage turned so that the sun lights it from the front. The
// screen's animation holder then poses that character.
class ShowResultFighter final : public Component {
public:
    Ref<ResultStage> stage;
    Ref<AnimationStatesHolder> holder;

protected:
    void onActivated() override {
        ResultStage& s = *stage;
        const int shown = storedCharacter();
        const auto n = static_cast<std::size_t>(shown);
        for (std::size_t i = 0; i < s.models.size(); ++i) {
            s.models[i]->setActive(i == n);
        }
        s.torsos[n]->setBlendShapeWeight(0, static_cast<float>(storedMuscles(shown)));
        // The screen may already have asked for a pose, of the character shown before.
        Animator* animator = s.models[n]->getComponent<Animator>();
        if (holder->MainAnimator && holder->MainAnimator.get() != animator) {
            animator->setInteger(AnimationStatesHolder::State,
                                 holder->MainAnimator->getInteger(AnimationStatesHolder::State));
        }
        holder->MainAnimator = animator;
        faceTheSun(s);
        s.object().setActive(true);
    }

    void onDeactivated() override {
        if (stage) {
            stage->object().setActive(false);
        }
    }

private:
    static void faceTheSun(ResultStage& s) {
        const SceneObject* sun = s.scene().findAny("Sun");
        if (!sun) {
            return;
        }
        Vec3 along = sun->transform().forward();
        along.y = 0;
        if (glm::length(along) > 1e-3f) {
            s.transform().setRotation(math::lookRotation(glm::normalize(along), math::up));
        }
    }
};

ResultStage& buildStage(Scene& scene, Vec2 pictureSize) {
    SceneObject& root = scene.createObject("ResultStage", nullptr, false);
    root.transform().setPosition(stageAt);
    ResultStage& stage = root.addComponent<ResultStage>();
    // The figures face the camera, back to the light.
    SceneObject& figures = scene.createObject("ResultFigures", &root);
    figures.transform().setLocalEulerAngles({0, 180, 0});
    for (const RosterModel& model :
         buildRosterModels(scene, figures, RosterStyle{.poses = resultController()})) {
        stage.models.emplace_back(model.root);
        stage.torsos.emplace_back(model.body.torso);
    }
    stage.picture = std::make_shared<Texture>(
        "ResultFighterPicture", static_cast<int>(pictureSize.x), static_cast<int>(pictureSize.y));
    SceneObject& eye = scene.createObject("ResultCamera", &root);
    eye.transform().setLocalPosition({0, stageCameraHeight, -stageCameraDistance});
    eye.transform().lookAt(eye.transform().parent()->transformPoint({0, stageLooksAtHeight, 0}));
    Camera& camera = eye.addComponent<Camera>();
    camera.fieldOfView = 24;
    camera.farClipPlane = stageCameraReach;
    camera.clearMode = Camera::ClearMode::SolidColor;
    camera.backgroundColor = Color{0, 0, 0, 0};
    camera.targetTexture = stage.picture;
    return stage;
}

} // namespace

AnimationStatesHolder& buildResultFighter(Scene& scene, SceneObject& parent, UiRect rect) {
    SceneObject* built = scene.findAny("ResultStage");
    ResultStage& stage = built ? *built->getComponent<ResultStage>()
                               : buildStage(scene, rect.size * picturePerReferencePixel);

    SceneObject& root = makePanel(scene, "ResultFighter", parent, rect);
    RawImage& picture =
        makePanel(scene, "ResultFighterPicture", root, UiRect::fill()).addComponent<RawImage>();
    picture.setTexture(stage.picture);
    picture.setRaycastTarget(false);

    AnimationStatesHolder& holder = root.addComponent<AnimationStatesHolder>();
    holder.MainAnimator = stage.models.front()->getComponent<Animator>();
    holder.AnimationStates.idleState = idleState;
    holder.AnimationStates.happyState = happyState;
    holder.AnimationStates.sadState = sadState;
    ShowResultFighter& show = root.addComponent<ShowResultFighter>();
    show.stage = stage;
    show.holder = holder;
    return holder;
}

} // namespace brawn::content
